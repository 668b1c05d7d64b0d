/*
 * Finds the nearest points of a segment and a triangle. NearestPoints first asks Crossing whether
 * the segment passes through the face; if not, it compares both ends against the triangle and the
 * segment against the three edges, and Keep holds the closest pair so far. Gaps are compared
 * squared, with one square root at the end.
 */
#include "engine/physics/segment_triangle.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// The nearest points of segments p1q1 and p2q2 (either may be a point).
void NearestOnSegments(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& on1,
                       Vec3& on2) {
  constexpr float kTiny = 1e-12f;
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2), denominator = a * e - b * b;
      // Parallel segments bring the denominator to zero; s starts at 0 then, and t follows from
      // it.
      s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // The nearest point lies off the second segment, so t is pinned to that end and s is solved
      // again for it.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  on1 = p1 + d1 * s;
  on2 = p2 + d2 * t;
}

// Where the segment passes through the triangle, if it does.
bool Crossing(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b, const Vec3& c, Vec3& at) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float dp = glm::dot(normal, p - a), dq = glm::dot(normal, q - a);
  // Equal values mean the segment runs parallel to the plane, or the triangle has no area. The end
  // and edge tests handle those, and the division below never meets a zero.
  if ((dp > 0 && dq > 0) || (dp < 0 && dq < 0) || dp == dq) return false;
  // With dp = 3 and dq = -1 the crossing lies 3/4 of the way from p to q.
  at = p + (q - p) * (dp / (dp - dq));
  const auto inside = [&](const Vec3& from, const Vec3& to) {
    return glm::dot(glm::cross(to - from, at - from), normal) >= 0;
  };
  return inside(a, b) && inside(b, c) && inside(c, a);
}

void Keep(SegmentTriangleNearest& best, float& bestSquared, const Vec3& onSegment,
          const Vec3& onTriangle) {
  const Vec3 gap = onSegment - onTriangle;
  const float squared = glm::dot(gap, gap);
  if (squared < bestSquared) {
    bestSquared = squared;
    best.onSegment = onSegment;
    best.onTriangle = onTriangle;
  }
}
}  // namespace

// By the Voronoi region p lies in.
Vec3 NearestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  // The corners are ruled out first, then the edges. Here d1 - d3 is the squared length of ab, so
  // d1 = 1 and d3 = -3 give the point a quarter along it.
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // p projects inside the face: va, vb and vc, divided by their sum, are the weights of a, b and
  // c.
  const float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

SegmentTriangleNearest NearestPoints(const Vec3& p, const Vec3& q, const Vec3& a, const Vec3& b,
                                     const Vec3& c) {
  SegmentTriangleNearest best;
  Vec3 at;
  if (Crossing(p, q, a, b, c, at)) {
    best.onSegment = best.onTriangle = at;
    return best;
  }
  // Apart, the nearest pair has an end of the segment or a point of an edge in it.
  float bestSquared = std::numeric_limits<float>::max();
  Keep(best, bestSquared, p, NearestOnTriangle(p, a, b, c));
  Keep(best, bestSquared, q, NearestOnTriangle(q, a, b, c));
  // The first corner is repeated so that the last pass takes the edge from c to a.
  const Vec3 corners[] = {a, b, c, a};
  for (int i = 0; i < 3; ++i) {
    Vec3 onSegment, onEdge;
    NearestOnSegments(p, q, corners[i], corners[i + 1], onSegment, onEdge);
    Keep(best, bestSquared, onSegment, onEdge);
  }
  best.distance = std::sqrt(bestSquared);
  return best;
}

}  // namespace engine
