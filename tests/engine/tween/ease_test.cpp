/*
 * Checks the easing curves as plain functions of t. One test compares chosen points with known
 * values, the other walks the whole enum to confirm the ends at 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace {
using engine::Ease;
using engine::EaseValue;

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    // Two rows lie outside 0..1 and show that t is clamped: OutQuad at 1.5 would give 1 - 0.25 =
    // 0.75 unclamped, but 1 is expected. The result is not clamped, as OutBack reaches 1.0876975.
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.75f, 0.8535534f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutQuad, 1.5f, 1.0f},          {Ease::OutQuad, -1.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndInOutPassesTheMiddle) {
  // Relies on the enum being contiguous from 0 with InOutBounce last; an ease added after it would
  // go untested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5f) << e;
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5f) << e;
  }
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutExpo, Ease::InOutBack,
                    Ease::InOutElastic, Ease::InOutBounce})
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f) << static_cast<int>(ease);
}

}  // namespace
