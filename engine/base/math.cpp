#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat Identity() {
  return Quat(1, 0, 0, 0);
}

Quat Euler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  // Ry * Rx * Rz. A turn about no angle is the identity, which multiplies exactly, so
  // it is left out: most turns are about one axis (a spinning pillar's, a heading).
  Quat turn(1, 0, 0, 0);
  if (r.y != 0) turn = glm::angleAxis(r.y, Vec3(0, 1, 0));
  if (r.x != 0) turn = turn * glm::angleAxis(r.x, Vec3(1, 0, 0));
  if (r.z != 0) turn = turn * glm::angleAxis(r.z, Vec3(0, 0, 1));
  return turn;
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0) deg[i] += 360.0f;
  return deg;
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
  if (glm::dot(direction, direction) < 1e-12f) return Identity();
  const Vec3 f = glm::normalize(direction);
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, 1), f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace engine
