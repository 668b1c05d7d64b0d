#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {
using engine::Vec3;
namespace Physics = engine::Physics;

// A ball swept past and into a post standing 5 m along +z, its near face at z = 4.5.
class SphereCastTest : public ::testing::Test, protected test::PhysicsFixture {
 protected:
  engine::SceneObject* post = Box("Post", Vec3(0, 0, 5), Vec3(1, 4, 1), false, false);
  engine::RaycastHit hit;
};

TEST_F(SphereCastTest, ABallMeetsWhatALineWouldGraze) {
  const Vec3 beside(0.7f, 0, 0);  // 0.2 m clear of the post's side
  EXPECT_FALSE(Physics::Raycast(beside, Vec3(0, 0, 1), hit, 10));
  ASSERT_TRUE(Physics::SphereCast(beside, 0.3f, Vec3(0, 0, 1), hit, 10));
  EXPECT_EQ(hit.collider, post->GetComponent<engine::BoxCollider>());
  EXPECT_GT(hit.distance, 4.0f);
  EXPECT_LT(hit.distance, 4.5f);

  ASSERT_TRUE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 2), hit, 10));  // not normalised
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);  // the ball's centre stops its radius short
  EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), hit, 3.9f));  // out of reach
}

TEST_F(SphereCastTest, TheFilterAndBadValuesWorkAsForRays) {
  Box("Zone", Vec3(0, 0, 2), Vec3(3, 3, 1), true, false);
  ASSERT_TRUE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), hit, 10));
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);  // through the trigger
  engine::CastFilter withTriggers;
  withTriggers.includeTriggers = true;
  ASSERT_TRUE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), hit, 10, withTriggers));
  EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
  engine::CastFilter skipPost;
  skipPost.ignore = post;
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), hit, 10, skipPost));

  // A ball of no size is a ray; nonsense sizes and directions hit nothing.
  ASSERT_TRUE(Physics::SphereCast(Vec3(0), 0, Vec3(0, 0, 1), hit, 10));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  for (float radius : {-1.0f, NAN, INFINITY, 1e30f})
    EXPECT_FALSE(Physics::SphereCast(Vec3(0), radius, Vec3(0, 0, 1), hit, 10)) << radius;
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0), hit, 10));
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), hit, NAN));
}

// Casts between steps see where objects were moved to (through a parent too) and a
// changed shape at once, and the step keeps them.
TEST_F(SphereCastTest, CastsSeeMovesAndNewShapesAtOnce) {
  engine::SceneObject* carrier = world.CreateObject("Carrier");
  post->transform().SetParent(&carrier->transform());
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 10));
  carrier->transform().SetPosition(Vec3(0, 0, 2));
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 10));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

  post->GetComponent<engine::BoxCollider>()->SetSize(Vec3(1, 4, 3));
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 10));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), hit, 10));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

}  // namespace
