#pragma once

namespace engine {

// How a tween's progress maps to its value. Each family has an In form (slow start),
// an Out form (slow end) and an InOut form (the In form on the first half, mirrored on
// the second). The library default is OutQuad.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of progress `t` (clamped to 0..1): 0 at 0 and 1 at 1; Back and
// Elastic overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
