#pragma once
#include "engine/base/math.h"

namespace engine {

// An axis-aligned box by centre and size, in world or local space.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 size{0.0f};

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool Contains(const Vec3& p) const;
  // Grows to hold `other` as well.
  void Encapsulate(const Bounds& other);
  // The axis-aligned box around this box after `matrix` (rotation, scale, translation).
  Bounds Transformed(const Mat4& matrix) const;
  static Bounds FromMinMax(const Vec3& min, const Vec3& max);
};

}  // namespace engine
