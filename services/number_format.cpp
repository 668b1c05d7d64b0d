/*
 * Formats a float through to_chars, which ignores the locale's decimal sign.
 */
#include "services/number_format.h"

#include <charconv>

std::string DefaultNumberText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}
