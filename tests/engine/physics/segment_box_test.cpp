/*
 * Checks the contact between a segment and a box centred on the origin: the signed distance, the
 * normal and the nearest point on each. The first test compares hand-worked cases in both
 * directions of the segment. The second throws random segments at random boxes and compares the
 * distance with the smallest one found by sampling along the segment.
 */
#include "engine/physics/segment_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <random>

namespace {
using engine::Vec3;

// A box 2 m on a side (half extents 1) and segments beside a face, an edge and a corner,
// ending inside it, and running through it.
TEST(SegmentBox, NearestPointsAndTheShortestWayOut) {
  const Vec3 half(1.0f);
  const float r2 = std::sqrt(2.0f), r3 = std::sqrt(3.0f);
  struct Case {
    const char* what;
    Vec3 p, q;
    // Negative when the segment reaches into the box: the size is then how far the whole segment
    // must move along `normal` to come clear.
    float distance;
    Vec3 normal, onBox, onSegment;
  };
  // For the slanting case, the segment's middle (1.5, 1.5, 0) lies 0.5 beyond the edge in both x
  // and y, so the distance is 0.5 × √2. Running through at y = 0.5, the segment needs 0.5 to leave
  // by the top but 4 to leave along x. Where a whole stretch is equally near, as over the top
  // face, the middle of that stretch is expected.
  const Case cases[] = {
      {"over the top face", Vec3(-0.5f, 2, 0), Vec3(0.5f, 2, 0), 1, Vec3(0, 1, 0), Vec3(0, 1, 0),
       Vec3(0, 2, 0)},
      {"beside an edge", Vec3(2, 2, -0.5f), Vec3(2, 2, 0.5f), r2, Vec3(1, 1, 0) / r2, Vec3(1, 1, 0),
       Vec3(2, 2, 0)},
      {"off a corner", Vec3(3, 3, 3), Vec3(2, 2, 2), r3, Vec3(1) / r3, Vec3(1), Vec3(2)},
      {"slanting past an edge", Vec3(3, 0, 0), Vec3(0, 3, 0), 0.5f * r2, Vec3(1, 1, 0) / r2,
       Vec3(1, 1, 0), Vec3(1.5f, 1.5f, 0)},
      {"one end inside", Vec3(0, 0.8f, 0), Vec3(0, 3, 0), -0.2f, Vec3(0, 1, 0), Vec3(0, 1, 0),
       Vec3(0, 0.8f, 0)},
      {"through, nearer the top", Vec3(-3, 0.5f, 0), Vec3(3, 0.5f, 0), -0.5f, Vec3(0, 1, 0),
       Vec3(0, 1, 0), Vec3(0, 0.5f, 0)},
      {"a point inside, nearer a side", Vec3(0, 0, -0.7f), Vec3(0, 0, -0.7f), -0.3f, Vec3(0, 0, -1),
       Vec3(0, 0, -1), Vec3(0, 0, -0.7f)},
  };
  for (const Case& c : cases) {
    // Swapping the ends must change nothing, including which point is chosen among equally near
    // ones.
    for (bool reversed : {false, true}) {
      const engine::SegmentBoxContact got = reversed ? engine::SegmentAgainstBox(c.q, c.p, half)
                                                     : engine::SegmentAgainstBox(c.p, c.q, half);
      SCOPED_TRACE(std::string(c.what) + (reversed ? ", reversed" : ""));
      EXPECT_NEAR(got.distance, c.distance, 1e-4f);
      EXPECT_NEAR(glm::distance(got.normal, c.normal), 0, 1e-4f);
      EXPECT_NEAR(glm::distance(got.onBox, c.onBox), 0, 1e-4f);
      EXPECT_NEAR(glm::distance(got.onSegment, c.onSegment), 0, 1e-4f);
    }
  }
}

// Random segments against random boxes: the distance agrees with a dense walk along
// the segment, the points lie that far apart, and one inside leaves along an axis.
TEST(SegmentBox, DistancesMatchAWalkAlongTheSegment) {
  // A fixed seed gives the same rounds on each run, so a round number in a failure can be
  // reproduced.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f), extent(0.1f, 2.0f);
  constexpr int kSamples = 4000;
  for (int round = 0; round < 400; ++round) {
    const Vec3 half(extent(random), extent(random), extent(random));
    const Vec3 p(coordinate(random), coordinate(random), coordinate(random));
    // Every fifth segment is a single point, which has no direction to divide by.
    const Vec3 q =
        round % 5 == 0 ? p : Vec3(coordinate(random), coordinate(random), coordinate(random));
    float walked = INFINITY;
    for (int i = 0; i <= kSamples; ++i) {
      const Vec3 x = p + (q - p) * (static_cast<float>(i) / kSamples);
      // Clamping a point to the box gives the box's nearest point, and gives the point itself when
      // it is inside, so an inside sample measures exactly 0.
      walked = std::min(walked, glm::distance(x, glm::clamp(x, -half, half)));
    }
    const engine::SegmentBoxContact got = engine::SegmentAgainstBox(p, q, half);
    SCOPED_TRACE(round);
    // Results above 0 and up to 1e-3 are left unchecked, since there the samples cannot tell a
    // near miss from a slight touch.
    if (walked > 1e-3f) {
      EXPECT_NEAR(got.distance, walked, 1e-3f);
      EXPECT_NEAR(glm::distance(got.onSegment, got.onBox), got.distance, 1e-4f);
      EXPECT_NEAR(glm::distance(got.onBox, glm::clamp(got.onBox, -half, half)), 0, 1e-5f);
    } else if (walked == 0) {
      EXPECT_LE(got.distance, 0);
      // A normal along one axis has a single component of 1 or -1 and two zeros, so its components
      // sum to 1 or -1.
      EXPECT_NEAR(std::abs(got.normal.x + got.normal.y + got.normal.z), 1, 1e-6f);
    }
  }
}

}  // namespace
