/*
 * Parses numbers with std::from_chars, which ignores the locale and skips no leading spaces; both
 * parsers accept a result only if it used up the whole text.
 */
#include "engine/base/number_text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
// from_chars takes no '+'; a sign must still be followed by the number itself.
std::string_view WithoutPlus(std::string_view text) {
  // Without the check on the second character, "+-5" would lose its plus and pass as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}
}  // namespace

std::optional<long long> ParseInteger(std::string_view text, long long min, long long max) {
  text = WithoutPlus(text);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<double> ParseFinite(std::string_view text) {
  text = WithoutPlus(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars itself accepts "inf" and "nan", so they have to be turned away here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
