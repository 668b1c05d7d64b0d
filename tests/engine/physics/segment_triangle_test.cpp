/*
 * Checks the nearest points between a segment and a triangle against a slow reference. The
 * reference measures point to triangle directly and takes the smallest value over 4001 points
 * along the segment. Both returned points must also lie on their own shapes and be as far apart as
 * the returned distance.
 */
#include "engine/physics/segment_triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>

namespace {
using engine::Vec3;

float PointSegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  // A segment of no length would divide by zero below; the rounds where q equals p bring such
  // segments here.
  if (glm::dot(ab, ab) == 0) return glm::length(p - a);
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Straight from the definition: the face if the point is over it, else the nearest edge.
float PointTriangleDistance(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
  // Needs a triangle with some area, since a zero cross product cannot be normalised.
  const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const Vec3 onPlane = p - n * glm::dot(n, p - a);
  // The normal comes from the same winding as the edges, so the inner side gives a value of at
  // least 0 whichever way round the corners run.
  const auto inside = [&](const Vec3& from, const Vec3& to) {
    return glm::dot(glm::cross(to - from, onPlane - from), n) >= 0;
  };
  if (inside(a, b) && inside(b, c) && inside(c, a)) return std::abs(glm::dot(n, p - a));
  return std::min({PointSegmentDistance(p, a, b), PointSegmentDistance(p, b, c),
                   PointSegmentDistance(p, c, a)});
}

// Random segments (some of them points, some through the face) against random
// triangles: the nearest points agree with a dense walk along the segment.
TEST(SegmentTriangle, NearestPointsMatchAWalkAlongTheSegment) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
  const auto point = [&] {
    return Vec3(coordinate(random), coordinate(random), coordinate(random));
  };
  constexpr int kSamples = 4000;
  for (int round = 0; round < 400; ++round) {
    const Vec3 a = point(), b = point(), c = point();
    // `p` is initialised before `q`, so every tenth round can reuse it to make a segment that is a
    // single point.
    const Vec3 p = point(), q = round % 10 == 0 ? p : point();
    const engine::SegmentTriangleNearest nearest = engine::NearestPoints(p, q, a, b, c);
    float walked = PointTriangleDistance(p, a, b, c);
    for (int i = 1; i <= kSamples; ++i)
      walked =
          std::min(walked, PointTriangleDistance(p + (q - p) * (float(i) / kSamples), a, b, c));
    SCOPED_TRACE(round);
    // The samples lie on the segment, so none can be nearer than the true minimum, apart from
    // rounding.
    EXPECT_LE(nearest.distance, walked + 1e-4f);
    // The walk may step over the nearest point, but overshoots by no more than one step: for a 4 m
    // segment that is 4 / 4000 = 0.001 m.
    EXPECT_GE(nearest.distance, walked - glm::length(q - p) / kSamples - 1e-4f);
    EXPECT_NEAR(glm::length(nearest.onSegment - nearest.onTriangle), nearest.distance, 1e-4f);
    EXPECT_NEAR(PointSegmentDistance(nearest.onSegment, p, q), 0.0f, 1e-4f);
    EXPECT_NEAR(PointTriangleDistance(nearest.onTriangle, a, b, c), 0.0f, 1e-4f);
  }
}

}  // namespace
