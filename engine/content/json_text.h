#pragma once
#include <string>

#include "engine/reflect/json.h"

namespace engine {

// Content JSON nests no deeper than this; real files stay far below it, and the
// loaders that walk a value recursively rely on it to keep their stack small.
inline constexpr int kMaxJsonDepth = 128;

// Parses the text of content file `file`. Bad syntax, a number beyond the range of a
// double and nesting past kMaxJsonDepth are ContentErrors at the file with line and
// column (and, for a value, where in the document it sits).
Json ParseJsonText(const std::string& text, const std::string& file);

}  // namespace engine
