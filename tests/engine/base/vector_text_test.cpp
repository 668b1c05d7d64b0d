/*
 * Pins the text form of a vector: parts in parentheses, two decimals rounded rather than cut off,
 * and no exponent for large values.
 */
#include "engine/base/vector_text.h"

#include <gtest/gtest.h>

namespace {

TEST(VectorText, WritesEachPartWithTwoDecimals) {
  EXPECT_EQ(engine::VectorText({1.0f, -2.5f, 0.0f}), "(1.00, -2.50, 0.00)");
  EXPECT_EQ(engine::VectorText({0.126f, 1234.567f, 0.004f}), "(0.13, 1234.57, 0.00)");
  // A point far out still fits.
  EXPECT_EQ(engine::VectorText({-3e9f, 3e9f, 1.0f}), "(-3000000000.00, 3000000000.00, 1.00)");
}

}  // namespace
