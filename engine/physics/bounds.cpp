#include "engine/physics/bounds.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(const Vec3& p) const {
  const Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 c = Vec3(matrix * Vec4(center, 1.0f));
  const Vec3 e = extents();
  // Each world extent is the sum of the absolute projections of the local axes.
  Vec3 worldExtents(0.0f);
  for (int axis = 0; axis < 3; ++axis) worldExtents += glm::abs(Vec3(matrix[axis])) * e[axis];
  return {c, worldExtents * 2.0f};
}

Bounds Bounds::FromMinMax(const Vec3& lo, const Vec3& hi) {
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
