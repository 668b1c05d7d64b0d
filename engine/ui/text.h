#pragma once
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text label in its rectangle, plain or rich (<b>, <i>, <color=...>, <size=...>).
class Text : public Graphic {
 public:
  static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1.0f;
  // Wrap long lines at blanks (else they run past the rectangle's sides).
  bool wrap = true;
  // Hide lines that do not fit the rectangle's height (else they run past it).
  bool truncate = false;

  void SetText(std::string value) { text = std::move(value); }
  void Draw(DrawList2D& list, const Mat4& toScreen, float pixelsPerUnit) override;
};

}  // namespace engine
