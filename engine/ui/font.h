#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/base/math.h"

namespace engine {

class Texture2D;

// A typeface rendered through FreeType into one glyph atlas, each glyph at each pixel
// size on first use. The bold face is the file of the same name with "-Bold" (as the
// bundled font has); without one, the regular outlines are thickened.
class Font {
 public:
  struct Glyph {
    int width = 0, height = 0;  // bitmap size in pixels
    int left = 0, top = 0;      // bitmap offset from the pen, y up
    float advance = 0;          // pixels to the next pen position
    Vec4 uv{0.0f};              // u0, v0 (bottom), u1, v1 (top)
  };

  // The font of a content file ("fonts/DejaVuSans.ttf"), opened once; null with a
  // logged error if it cannot be opened.
  static Font* Get(const std::string& contentPath);
  ~Font();

  const Glyph& glyph(char32_t codepoint, int pixelSize, bool bold);
  // Line metrics in pixels at a size: above the baseline, below it (positive), and
  // from one baseline to the next.
  float ascender(int pixelSize);
  float descender(int pixelSize);
  float lineHeight(int pixelSize);

  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }
  // Changes whenever the atlas is cleared to make room; glyphs fetched before are stale.
  int generation() const { return generation_; }

 private:
  struct Face;
  Font(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold);
  bool Place(int width, int height, int& x, int& y);
  void Clear();

  std::unique_ptr<Face> regular_, bold_;
  std::shared_ptr<Texture2D> atlas_;
  std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
  int cursorX_ = 1, cursorY_ = 1, rowHeight_ = 0;
  int generation_ = 0;
};

}  // namespace engine
