#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };
// EaseValue reads the family and shape off the Ease's place in its enumeration.
static_assert(static_cast<int>(Ease::OutQuad) == 1 + 3 * static_cast<int>(Family::Quad) + 1);
static_assert(static_cast<int>(Ease::InOutBounce) == 3 * static_cast<int>(Family::Bounce) + 3);

float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  // Three smaller bounces, each a parabola from the floor back to it.
  float offset = 2.625f, rest = 0.984375f;
  if (t < 2 / d)
    offset = 1.5f, rest = 0.75f;
  else if (t < 2.5f / d)
    offset = 2.25f, rest = 0.9375f;
  t -= offset / d;
  return n * t * t + rest;
}

// The In form of each family; the Out and InOut forms are derived from it.
float In(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Elastic:
      if (t <= 0 || t >= 1) return t;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

float Shaped(Family family, Shape shape, float t) {
  switch (shape) {
    case Shape::In:
      return In(family, t);
    case Shape::Out:
      return 1 - In(family, 1 - t);
    case Shape::InOut:
      return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
  return t;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear) return t;
  // The enumeration lists the families in order, three shapes each, after Linear.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  return Shaped(static_cast<Family>(index / 3), static_cast<Shape>(index % 3), t);
}

}  // namespace engine
