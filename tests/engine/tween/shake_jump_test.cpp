/*
 * Checks shakes and jumps on a transform, and the bare offsets from MakeShakeOffsets without
 * stepping a world. The transform tests step one frame at a time until the handle goes inactive,
 * so what they read afterwards is the resting position. One table of shakes feeds both the bounds
 * test and the direction test, so a new row has to hold in both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shake.h"
#include "tween_fixture.h"

namespace {
using engine::Vec3;
namespace Tweens = engine::Tweens;

struct ShakeJumpTest : test::TweenFixture {};

struct ShakeCase {
  Vec3 strength;
  int vibrato;
  float randomness;
  bool fadeOut;
};
const ShakeCase kShakes[] = {
    {{0.3f, 0.3f, 0}, 20, 10, true},  // the net of the failed level
    {{1, 0, 0}, 10, 90, true},
    {{0.5f, 0.2f, 0.4f}, 30, 45, false},
};

TEST_F(ShakeJumpTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  for (const ShakeCase& c : kShakes) {
    const Vec3 start(2, 1, -1);
    transform.SetLocalPosition(start);
    auto shake = Tweens::ShakePosition(transform, 0.5f, c.strength, c.vibrato, c.randomness, false,
                                       c.fadeOut);
    float farthest = 0;
    while (shake.IsActive()) {
      Frames(1);
      const Vec3 offset = transform.localPosition() - start;
      // The limit holds for each axis, not for the length: strength (0.3, 0.3, 0) allows an offset
      // 0.42 long, but no z beyond the rounding margin.
      for (int axis = 0; axis < 3; ++axis)
        ASSERT_LE(std::abs(offset[axis]), c.strength[axis] + 1e-5f) << axis;
      farthest = std::max(farthest, glm::length(offset));
    }
    EXPECT_EQ(transform.localPosition(), start);
    EXPECT_GT(farthest, 0.5f * glm::length(c.strength));
  }
}

TEST_F(ShakeJumpTest, EachShakeTurnsBackWithinTheRandomness) {
  for (const ShakeCase& c : kShakes) {
    const auto offsets =
        engine::MakeShakeOffsets(0.5f, c.strength, c.vibrato, c.randomness, c.fadeOut);
    ASSERT_EQ(offsets.size(), static_cast<size_t>(std::lround(c.vibrato * 0.5f)));
    EXPECT_EQ(offsets.back(), Vec3(0));
    // The last offset is zero and has no direction to normalize, so the loop stops before it.
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
      // Undo the per-axis strength to get the directions back.
      const Vec3 a = glm::normalize(offsets[i - 1] / glm::max(c.strength, Vec3(1e-6f)));
      const Vec3 b = glm::normalize(offsets[i] / glm::max(c.strength, Vec3(1e-6f)));
      // Negating b makes an exact reversal a turn of 0. Rounding can push the dot product just
      // past 1, where acos gives NaN, hence the clamp.
      const float turn = glm::degrees(std::acos(std::clamp(glm::dot(a, -b), -1.0f, 1.0f)));
      EXPECT_LE(turn, c.randomness + 0.01f) << i;
      if (c.fadeOut) {
        EXPECT_LT(glm::length(offsets[i]), glm::length(offsets[i - 1]));
      }
    }
  }
}

TEST_F(ShakeJumpTest, ShakesRepeatWithTheSeed) {
  auto path = [&] {
    // Seeding inside the lambda starts both calls from the same state; seeded once outside, the
    // second would carry on where the first stopped.
    engine::Random::Seed(42);
    return engine::MakeShakeOffsets(1, Vec3(1), 10, 90, true);
  };
  EXPECT_EQ(path(), path());
}

TEST_F(ShakeJumpTest, SnappedShakeWritesWholeNumbers) {
  auto shake = Tweens::ShakePosition(transform, 1, Vec3(3, 3, 0), 10, 90, true);
  while (shake.IsActive()) {
    Frames(1);
    const Vec3 p = transform.localPosition();
    ASSERT_EQ(p, glm::round(p));
  }
}

TEST_F(ShakeJumpTest, JumpArcsRiseByThePowerAndLandAtTheEnd) {
  struct Case {
    int jumps;
    float power;
    Vec3 end;
  } cases[] = {{1, 2, {4, 0, 2}}, {3, 1, {3, 0, -3}}};
  for (const Case& c : cases) {
    transform.SetPosition(Vec3(0));
    auto jump = Tweens::Jump(transform, c.end, c.power, c.jumps, 1);
    std::vector<float> heights{0};
    while (jump.IsActive()) {
      Frames(1);
      heights.push_back(transform.position().y);
    }
    EXPECT_EQ(transform.position(), c.end);
    int peaks = 0;
    for (size_t i = 1; i + 1 < heights.size(); ++i) {
      // Two equal samples at the top count as one peak: the first passes, the second is not above
      // its predecessor.
      if (heights[i] <= heights[i - 1] || heights[i] < heights[i + 1]) continue;
      ++peaks;
      EXPECT_NEAR(heights[i], c.power, 0.02f * c.power) << c.jumps << " jumps, frame " << i;
    }
    EXPECT_EQ(peaks, c.jumps);
  }
}

}  // namespace
