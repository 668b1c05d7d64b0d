#include "engine/render/view_culling.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {
using engine::Sphere;
using engine::Vec3;

// A camera at the origin looking down -z, 90 degrees wide, seeing 1 to 100 m.
engine::FrustumPlanes CameraPlanes() {
  const engine::Mat4 view = glm::lookAt(Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
  return engine::PlanesOf(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) * view);
}

TEST(ViewCullingTest, SpheresInsideOrTouchingTheViewAreVisible) {
  const auto planes = CameraPlanes();
  struct Case {
    Sphere sphere;
    bool visible;
  } cases[] = {
      {{{0, 0, -10}, 1}, true},       // straight ahead
      {{{0, 0, 10}, 1}, false},       // behind the eye
      {{{0, 0, -0.5f}, 0.6f}, true},  // straddling the near plane
      {{{0, 0, -150}, 10}, false},    // past the far plane
      {{{30, 0, -10}, 1}, false},     // off to the right of the 45 degree edge
      {{{11, 0, -10}, 1}, true},      // just over that edge, its rim inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::Visible(planes, c.sphere), c.visible)
        << c.sphere.centre.x << " " << c.sphere.centre.z;
}

TEST(ViewCullingTest, ACasterOutOfViewCountsWhenItsShadowFallsIntoIt) {
  const auto planes = CameraPlanes();
  // Behind the eye, with the sun shining forward and down: its shadow lands ahead.
  const Sphere behind{{0, 5, 6}, 1};
  const Vec3 forwardAndDown = glm::normalize(Vec3(0, -1, -1));
  EXPECT_FALSE(engine::Visible(planes, behind));
  EXPECT_TRUE(engine::ShadowMayReach(planes, behind, forwardAndDown, 20));
  // Far off to the side, the same sun throws the shadow ahead but wide of the view.
  EXPECT_FALSE(engine::ShadowMayReach(planes, {{40, 5, 0}, 1}, forwardAndDown, 20));
  // Shining backwards, the shadow of the caster behind runs away from the view.
  EXPECT_FALSE(engine::ShadowMayReach(planes, behind, glm::normalize(Vec3(0, -1, 1)), 20));
  // A shadow too short to reach the view is left out.
  EXPECT_FALSE(engine::ShadowMayReach(planes, {{0, 5, 20}, 1}, forwardAndDown, 5));
  // What is in view throws a shadow that may be seen whatever the sun does.
  EXPECT_TRUE(engine::ShadowMayReach(planes, {{0, 0, -10}, 1}, Vec3(0, 1, 0), 0));
}

}  // namespace
