#include "engine/physics/box_triangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>

namespace {
using engine::Vec3;

float BoxDistance(const Vec3& p, const Vec3& half) {
  return glm::length(glm::max(glm::abs(p) - half, Vec3(0.0f)));
}

// Random boxes and triangles, from far apart to cutting through: a triangle meets the
// box when a dense sampling of it comes within the sampling's spacing of the box, and
// misses it when no sample lies inside.
TEST(BoxTriangle, MeetsExactlyWhereTheTriangleReachesTheBox) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-2.5f, 2.5f), size(0.1f, 1.5f);
  constexpr int kSteps = 150;
  int met = 0;
  for (int round = 0; round < 300; ++round) {
    const Vec3 half(size(random), size(random), size(random));
    const auto point = [&] {
      return Vec3(coordinate(random), coordinate(random), coordinate(random));
    };
    const Vec3 a = point(), b = point(), c = point();
    float nearest = 1e9f;
    for (int i = 0; i <= kSteps; ++i)
      for (int j = 0; i + j <= kSteps; ++j) {
        const Vec3 p = a + (b - a) * (float(i) / kSteps) + (c - a) * (float(j) / kSteps);
        nearest = std::min(nearest, BoxDistance(p, half));
      }
    const float spacing = std::max({glm::length(b - a), glm::length(c - a)}) / kSteps;
    const bool meets = engine::BoxMeetsTriangle(half, a, b, c);
    met += meets;
    SCOPED_TRACE(round);
    if (meets)
      EXPECT_LE(nearest, spacing);
    else
      EXPECT_GT(nearest, 0.0f);
  }
  EXPECT_GT(met, 60);  // the cases cover both answers
  EXPECT_LT(met, 240);
}

}  // namespace
