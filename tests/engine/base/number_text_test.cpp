/*
 * Runs ParseInteger and ParseFinite over tables of text paired with the expected optional: a text
 * passes only when the whole of it is a number in range, so stray spaces, a doubled sign, a suffix
 * or an empty string must give nullopt.
 */
#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
using engine::ParseFinite;
using engine::ParseInteger;

TEST(NumberText, IntegersAreWholeAndInRangeOrRefused) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {"0", 0},
      {"+7", 7},
      {"-2147483648", INT_MIN},
      {"2147483647", INT_MAX},
      {"2147483648", std::nullopt},  // would wrap to a negative int
      {"4294967297", std::nullopt},  // would wrap to 1
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.0", std::nullopt},
      {"0x10", std::nullopt},
  };
  // The limits are those of int while the value is a long long, so 2147483648 fits the result type
  // and must be refused by the range passed in.
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text, INT_MIN, INT_MAX), c.value) << c.text;
}

TEST(NumberText, DecimalsAreFiniteOrRefused) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2.5", 2.5},          {"+0.25", 0.25},        {"-1e3", -1000.0},
      {".5", 0.5},           {"1e308", 1e308},       {"1e309", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt},  {"-inf", std::nullopt},
      {"", std::nullopt},    {"1.5s", std::nullopt}, {"++1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFinite(c.text), c.value) << c.text;
}

}  // namespace
