/*
 * Draws the path of a shake once, as a list of random offsets, and reads it back by progress.
 * MakeShakeOffsets reverses and deviates one direction from offset to offset, dropping the axes
 * without strength after each turn. ShakeOffsetAt draws nothing random, so one list gives the same
 * path on every replay.
 */
#include "engine/tween/tween_shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace engine {
namespace {
constexpr float kTiny = 1e-4f;

Vec3 RandomDirection() {
  // An even z with an even angle spreads the directions evenly over the sphere.
  const float z = Random::Range(-1.0f, 1.0f);
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vec3(r * std::cos(angle), r * std::sin(angle), z);
}

// `direction` without the axes that do not shake, as a unit vector (zero if nothing
// is left).
Vec3 Flatten(Vec3 direction, Vec3 shaking) {
  direction *= shaking;
  const float length = glm::length(direction);
  return length > kTiny ? direction / length : Vec3(0);
}

// `direction` turned by up to `degrees` about a random axis square to it.
Vec3 Deviate(Vec3 direction, float degrees) {
  Vec3 axis = glm::cross(direction, RandomDirection());
  // The random direction was nearly parallel, which leaves no usable axis, so a fixed one is
  // tried.
  if (glm::length(axis) < kTiny) axis = glm::cross(direction, Vec3(0.6f, 0.8f, 0));
  if (glm::length(axis) < kTiny) return direction;
  const float angle = glm::radians(Random::Range(-degrees, degrees));
  return glm::angleAxis(angle, glm::normalize(axis)) * direction;
}
}  // namespace

std::vector<Vec3> MakeShakeOffsets(float duration, Vec3 strength, int vibrato, float randomness,
                                   bool fadeOut) {
  // Two is the least that holds one real offset and the closing zero, and it keeps the fade's
  // divisor above zero.
  const int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  std::vector<Vec3> offsets(count, Vec3(0));
  const Vec3 shaking(strength.x != 0, strength.y != 0, strength.z != 0);
  if (shaking == Vec3(0)) return offsets;
  randomness = std::clamp(randomness, 0.0f, 180.0f);

  Vec3 direction = Flatten(RandomDirection(), shaking);
  if (direction == Vec3(0)) direction = Flatten(shaking, shaking);
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) {
      const Vec3 turned = Flatten(Deviate(-direction, randomness), shaking);
      direction = turned == Vec3(0) ? -direction : turned;
    }
    // With five offsets the fades are 1, 0.75, 0.5 and 0.25; the fifth stays zero.
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count - 1) : 1;
    offsets[i] = direction * strength * fade;
  }
  return offsets;
}

Vec3 ShakeOffsetAt(const std::vector<Vec3>& offsets, float progress, Ease ease) {
  if (offsets.empty()) return Vec3(0);
  const int count = static_cast<int>(offsets.size());
  const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(count);
  // Progress 0.5 over five offsets gives x = 2.5: halfway from offsets[1] to offsets[2]. At
  // progress 1, x is 5 and the cap keeps the last leg, at its end.
  const int leg = std::min(static_cast<int>(x), count - 1);
  const Vec3 from = leg == 0 ? Vec3(0) : offsets[leg - 1];
  return glm::mix(from, offsets[leg], EaseValue(ease, x - static_cast<float>(leg)));
}

}  // namespace engine
