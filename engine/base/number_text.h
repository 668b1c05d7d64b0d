#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Numbers read from outside text: the command line, scenario scripts, the preference
// store. The whole text must be the number (an optional leading '+' aside); a number
// out of range is refused, never wrapped or rounded to infinity.
std::optional<long long> ParseInteger(std::string_view text, long long min, long long max);
// A finite decimal number; "nan", "inf" and numbers beyond a double are refused.
std::optional<double> ParseFinite(std::string_view text);

}  // namespace engine
