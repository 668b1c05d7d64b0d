#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/rich_text.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextLayoutSettings {
  float fontSize = 14;        // canvas units
  float pixelsPerUnit = 1;    // glyphs are rasterised at fontSize × this
  Vec4 rect{0, 0, 100, 100};  // x, y (lower left), width, height in local units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at blanks to fit the width
  bool truncate = false;  // drop lines that do not fit the height
  float lineSpacing = 1;
  bool bold = false;  // the label's own style, under the runs' tags
  bool italic = false;
  Color color{1.0f};
};

// One glyph's quad in local units, ready to draw.
struct PlacedGlyph {
  Vec2 min, max;  // the quad
  Vec4 uv;        // u0, v0, u1, v1 in the font's atlas
  Color color;
  float slant;  // italic shear: x moves by slant × (y − baseline)
  float baseline;
};

// Lays out styled runs in a rectangle: lines broken at newlines (and at blanks when
// wrapping), each line as tall as its largest size, aligned as asked.
std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, Font& font,
                                    const TextLayoutSettings& settings);

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
