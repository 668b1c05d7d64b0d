/*
 * Looks for an axis on which the projections of box and triangle lie apart, and reports a meeting
 * when none of the candidates separates them. The loop tries each box axis with its three edge
 * products, and the face normal comes last.
 */
#include "engine/physics/box_triangle.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Whether the triangle's shadow on `axis` misses the box's.
bool Separates(const Vec3& axis, const Vec3& halfExtents, const Vec3& a, const Vec3& b,
               const Vec3& c) {
  const float pa = glm::dot(axis, a), pb = glm::dot(axis, b), pc = glm::dot(axis, c);
  // The box's half width along the axis. Half extents (1, 2, 3) on axis (1, 1, 0) give 3. The axis
  // need not have unit length, since both sides scale with it.
  const float reach = glm::dot(halfExtents, glm::abs(axis));
  // The comparisons are strict, so shapes that just touch count as meeting.
  return std::max({pa, pb, pc}) < -reach || std::min({pa, pb, pc}) > reach;
}
}  // namespace

bool BoxMeetsTriangle(const Vec3& halfExtents, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 edges[3] = {b - a, c - b, a - c};
  for (int k = 0; k < 3; ++k) {
    Vec3 boxAxis(0.0f);
    boxAxis[k] = 1;
    if (Separates(boxAxis, halfExtents, a, b, c)) return false;
    for (const Vec3& edge : edges) {
      const Vec3 axis = glm::cross(boxAxis, edge);
      // An edge parallel to the box axis gives a cross product near zero, which is no direction to
      // test.
      if (glm::dot(axis, axis) > 1e-12f && Separates(axis, halfExtents, a, b, c)) return false;
    }
  }
  return !Separates(glm::cross(edges[0], edges[1]), halfExtents, a, b, c);
}

}  // namespace engine
