#include "engine/anim/part_motion.h"

#include <gtest/gtest.h>

namespace {
using engine::MotionShape;
using engine::PartMotion;

PartMotion Rise(float offset, float amplitude, float frequency) {
  PartMotion m;
  m.shape = MotionShape::Rise;
  m.offset = offset;
  m.amplitude = amplitude;
  m.frequency = frequency;
  m.phase = 0.3f;  // ignored: a rise always starts at its offset
  return m;
}

// A door opening over a second: closed at the start, half way at the middle, open at
// the end and held open however long the clip then runs.
TEST(PartMotionTest, RiseEasesOnceToItsEndAndHolds) {
  const PartMotion door = Rise(0, -100, 1);
  EXPECT_FLOAT_EQ(door.ValueAt(0), 0);
  EXPECT_FLOAT_EQ(door.ValueAt(0.5f), -50);
  EXPECT_GT(door.ValueAt(0.1f), -10);  // eased: slow out of the start
  for (float t : {1.0f, 2.5f, 60.0f}) EXPECT_FLOAT_EQ(door.ValueAt(t), -100) << t;
}

TEST(PartMotionTest, RiseOverTwoSecondsIsHalfWayAtOne) {
  EXPECT_FLOAT_EQ(Rise(10, 20, 0.5f).ValueAt(1), 20);
  EXPECT_FLOAT_EQ(Rise(10, 20, 0.5f).ValueAt(-1), 10);
}

}  // namespace
