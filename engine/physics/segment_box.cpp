#include "engine/physics/segment_box.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {
namespace {
// Nearer than this, the segment touches the box and a face gives the direction.
constexpr float kTouching = 1e-6f;
constexpr int kSearchSteps = 40;  // narrows the search to 0.618^40, below 1e-8
constexpr float kGolden = 0.618034f;

float SquaredGap(const Vec3& x, const Vec3& half) {
  const Vec3 gap = x - glm::clamp(x, -half, half);
  return glm::dot(gap, gap);
}

// Where along pq the squared gap to the box is least. It is convex along the segment
// (the box is), so a golden-section search finds it.
float NearestAlong(const Vec3& p, const Vec3& q, const Vec3& half) {
  const Vec3 d = q - p;
  float lo = 0, hi = 1;
  float a = hi - kGolden, b = lo + kGolden;
  float fa = SquaredGap(p + d * a, half), fb = SquaredGap(p + d * b, half);
  for (int i = 0; i < kSearchSteps; ++i) {
    if (fa <= fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - kGolden * (hi - lo);
      fa = SquaredGap(p + d * a, half);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + kGolden * (hi - lo);
      fb = SquaredGap(p + d * b, half);
    }
  }
  // The gap is flat about its least, so the search leaves the point there loose. Near
  // it the gap is the distance to one face, edge or corner, whose nearest point along
  // the segment follows exactly; the search never tries the ends themselves.
  const float found = fa <= fb ? a : b;
  const Vec3 x = p + d * found, onBox = glm::clamp(x, -half, half);
  float along = 0, length = 0;
  float from = 0, to = 1;  // where the segment stays inside the slabs it is inside at x
  for (int axis = 0; axis < 3; ++axis) {
    if (x[axis] != onBox[axis]) {
      along += (p[axis] - onBox[axis]) * d[axis];
      length += d[axis] * d[axis];
    } else if (d[axis] != 0) {
      const float enter = (-half[axis] - p[axis]) / d[axis];
      const float leave = (half[axis] - p[axis]) / d[axis];
      from = std::max(from, std::min(enter, leave));
      to = std::min(to, std::max(enter, leave));
    }
  }
  // Running alongside a face, every point of the stretch beside it is as near: the
  // middle one, so that a capsule lying on a box rests on its middle.
  const float exact = length > 0 ? glm::clamp(-along / length, 0.0f, 1.0f)
                                 : (from <= to ? (from + to) * 0.5f : found);
  // Kept unless it is plainly farther (the search's point lay by another feature).
  const float gap = SquaredGap(x, half);
  float best = SquaredGap(p + d * exact, half) <= gap * (1 + 1e-4f) + 1e-12f ? exact : found;
  for (float end : {0.0f, 1.0f})
    if (SquaredGap(p + d * end, half) < SquaredGap(p + d * best, half)) best = end;
  return best;
}

// The face whose plane the segment is pushed past by the least, and its deepest point.
SegmentBoxContact Deepest(const Vec3& p, const Vec3& q, const Vec3& half) {
  SegmentBoxContact contact;
  float push = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      // The end lying deeper below this face; both, when the segment runs along it.
      const float dp = side * p[axis], dq = side * q[axis];
      const Vec3 deeper = std::abs(dp - dq) < kTouching ? (p + q) * 0.5f : (dp < dq ? p : q);
      const float needed = half[axis] - side * deeper[axis];
      if (needed >= push) continue;
      push = needed;
      contact.onSegment = deeper;
      contact.onBox = glm::clamp(deeper, -half, half);
      contact.onBox[axis] = side * half[axis];
      contact.normal = Vec3(0.0f);
      contact.normal[axis] = side;
    }
  }
  contact.distance = -push;
  return contact;
}
}  // namespace

SegmentBoxContact SegmentAgainstBox(const Vec3& p, const Vec3& q, const Vec3& half) {
  const Vec3 x = p + (q - p) * NearestAlong(p, q, half);
  const Vec3 onBox = glm::clamp(x, -half, half);
  const float gap = glm::length(x - onBox);
  if (gap <= kTouching) return Deepest(p, q, half);
  return {x, onBox, (x - onBox) / gap, gap};
}

}  // namespace engine
