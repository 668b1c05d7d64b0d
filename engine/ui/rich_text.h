#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  std::optional<float> size;
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

// Splits rich text into runs of one style. The tags are <b>, <i>, <color=VALUE> and
// <size=N>, each closed by its own end tag (</b>, </i>, </color>, </size>) and nested
// properly; VALUE is "#RRGGBB", "#RRGGBBAA" or a colour name, optionally in quotes. A
// tag that is not one of these, has a bad value, is never closed or closes something
// else stays in the text as it was written.
std::vector<TextRun> ParseRichText(const std::string& text);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("red", "white", "orange" ...).
bool ParseColorValue(const std::string& value, Color& out);

}  // namespace engine
