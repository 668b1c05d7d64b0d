/*
 * Takes one limited step of a turn: it measures the angle to the flattened direction and
 * interpolates by the share of it that is allowed.
 */
#include "engine/nav/turning.h"

#include <glm/geometric.hpp>

namespace engine {

Quat TurnTowards(const Quat& current, const Vec3& direction, float maxDegrees) {
  const Vec3 flat(direction.x, 0.0f, direction.z);
  if (glm::dot(flat, flat) < 1e-8f) return current;
  const Quat target = LookRotation(flat);
  Quat delta = glm::inverse(current) * target;
  // A quaternion and its negative are the same rotation, but a negative w would measure more than
  // 180 degrees.
  if (delta.w < 0) delta = -delta;  // the short way round
  const float angle = glm::degrees(glm::angle(delta));
  if (angle <= maxDegrees || angle < 1e-4f) return target;
  // With 90 degrees to go and 30 allowed, this moves a third of the way. The line above has
  // already excluded an angle near 0 as divisor.
  return glm::slerp(current, target, maxDegrees / angle);
}

}  // namespace engine
