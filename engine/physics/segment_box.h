#pragma once
#include "engine/base/math.h"

namespace engine {

// How a segment (a capsule's axis) lies against a box centred at the origin along the
// axes, of `half` extents.
struct SegmentBoxContact {
  // The nearest points; for a segment reaching into the box, its point deepest along the
  // normal and where that point leaves by the face.
  Vec3 onSegment{0.0f};
  Vec3 onBox{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // from the box towards the segment
  float distance = 0;             // below 0: how far the segment reaches in
};

// A segment inside the box leaves by the face that needs the shortest push.
SegmentBoxContact SegmentAgainstBox(const Vec3& p, const Vec3& q, const Vec3& half);

}  // namespace engine
