#pragma once
#include "engine/base/math.h"

namespace engine {

// The nearest points of a segment (a capsule's axis) and a triangle.
struct SegmentTriangleNearest {
  Vec3 onSegment{0.0f};
  Vec3 onTriangle{0.0f};
  float distance = 0;  // 0 where the segment meets the triangle
};

// The point of triangle abc nearest to p.
Vec3 NearestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c);

SegmentTriangleNearest NearestPoints(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b,
                                     const Vec3& c);

}  // namespace engine
