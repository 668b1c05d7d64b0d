#include <gtest/gtest.h>

#include <tuple>

#include <glm/geometric.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace {
using engine::ForceMode;
using engine::SceneObject;
using engine::Vec3;

class RigidbodyTest : public ::testing::Test, protected test::PhysicsFixture {};

struct Blast {
  const char* name;
  Vec3 body;
  float radius;
  float upwards;
  Vec3 expectedVelocity;
};

class ExplosionTest : public RigidbodyTest, public ::testing::WithParamInterface<Blast> {};

// A blast of force 10 at the origin on a body of mass 2, as an impulse.
TEST_P(ExplosionTest, PushesAwayWithLinearFalloff) {
  const Blast& b = GetParam();
  SceneObject* o = Box("Piece", b.body, Vec3(0.2f), false, true, false);
  auto* body = o->GetComponent<engine::Rigidbody>();
  body->SetMass(2);
  body->AddExplosionForce(10, Vec3(0), b.radius, b.upwards, ForceMode::Impulse);
  const Vec3 v = body->velocity();
  EXPECT_NEAR(v.x, b.expectedVelocity.x, 1e-4f);
  EXPECT_NEAR(v.y, b.expectedVelocity.y, 1e-4f);
  EXPECT_NEAR(v.z, b.expectedVelocity.z, 1e-4f);
}

const float kLift = 3.0f / std::sqrt(5.0f);  // 5 × 0.6 / |(2, 1)| × 1

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionTest,
    ::testing::Values(Blast{"Near", Vec3(2, 0, 0), 5, 0, Vec3(3, 0, 0)},
                      Blast{"Far", Vec3(0, 0, -4), 5, 0, Vec3(0, 0, -1)},
                      Blast{"OutsideTheRadius", Vec3(6, 0, 0), 5, 0, Vec3(0)},
                      Blast{"LiftedFromBelow", Vec3(2, 0, 0), 5, 1, Vec3(2 * kLift, kLift, 0)},
                      Blast{"NoRadiusNoFalloff", Vec3(0, 7, 0), 0, 0, Vec3(0, 5, 0)},
                      Blast{"AtTheCentreStraightUp", Vec3(0), 5, 0, Vec3(0, 5, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, SimulatedBodiesFlyAndFallKinematicOnesStay) {
  SceneObject* flying = Box("Flying", Vec3(0, 10, 0), Vec3(0.2f), false, true, false);
  SceneObject* held = Box("Held", Vec3(5, 10, 0), Vec3(0.2f), false, true, true);
  SceneObject* floating = Box("Floating", Vec3(-5, 10, 0), Vec3(0.2f), false, true, false);
  floating->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  for (SceneObject* o : {flying, held, floating})
    o->GetComponent<engine::Rigidbody>()->AddForce(Vec3(4, 0, 0), ForceMode::VelocityChange);
  Steps(50);  // one second
  EXPECT_NEAR(flying->transform().position().x, 4, 0.05f);
  EXPECT_NEAR(flying->transform().position().y, 10 - 9.81f / 2, 0.15f);
  EXPECT_EQ(held->transform().position(), Vec3(5, 10, 0));
  EXPECT_NEAR(floating->transform().position().x, -1, 0.05f);
  EXPECT_NEAR(floating->transform().position().y, 10, 1e-4f);
}

// Contacts of objects at rest are kept between steps; any move of either side, the
// scenery's included, finds them again: the crate follows the ground down.
TEST_F(RigidbodyTest, ABodyAtRestSettlesWhenTheGroundUnderItSinks) {
  SceneObject* ground = Ground(2.0f);
  SceneObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1), false, true, false);
  Steps(100);
  const float resting = crate->transform().position().y;
  EXPECT_NEAR(resting, 0.5f, 0.05f);
  ground->transform().SetPosition(Vec3(0, -0.53f, 0));
  Steps(25);
  EXPECT_NEAR(crate->transform().position().y, resting - 0.03f, 0.005f);
}

enum class Floor { Mesh, Box };
class CapsuleOnFloorTest
    : public RigidbodyTest,
      public ::testing::WithParamInterface<std::tuple<engine::CapsuleAxis, Floor>> {
 protected:
  void MakeFloor() {
    if (std::get<1>(GetParam()) == Floor::Box) {
      Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10), false, false);
      return;
    }
    SceneObject* floor = world.CreateObject("Floor");
    floor->AddComponent<engine::MeshCollider>()->SetMesh(
        {Vec3(-5, 0, -5), Vec3(5, 0, -5), Vec3(5, 0, 5), Vec3(-5, 0, 5), Vec3(0, 0, 0)},
        {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0});
  }
};

// A character's capsule, standing or lying, its centre raised so that the character's
// origin is at its feet, comes to rest on a floor (over a mesh's shared edges too),
// touching it: neither sunk in nor floating. Sent at a wall, it stops against it.
TEST_P(CapsuleOnFloorTest, ComesToRestOnTheFloorAndStopsAtAWall) {
  const engine::CapsuleAxis axis = std::get<0>(GetParam());
  MakeFloor();
  SceneObject* rider = world.CreateObject("Rider");
  rider->transform().SetPosition(Vec3(0.3f, 2, 0.2f));
  auto* body = rider->AddComponent<engine::Rigidbody>();
  body->SetFreezeRotation(true);
  auto* capsule = rider->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(2);
  capsule->SetDirection(axis);
  const float lowest = axis == engine::CapsuleAxis::Y ? 1.0f : 0.4f;
  capsule->SetCenter(Vec3(0, lowest, 0));
  Steps(150);
  EXPECT_NEAR(rider->transform().position().y, 0, 0.03f);
  EXPECT_NEAR(rider->transform().position().x, 0.3f, 0.01f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);

  Box("Wall", Vec3(2.5f, 1, 0), Vec3(1, 2, 4), false, false);  // its face at x = 2
  for (int step = 0; step < 100; ++step) {
    body->SetVelocity(Vec3(2, body->velocity().y, 0));
    Steps(1);
  }
  EXPECT_NEAR(rider->transform().position().x, 2 - 0.4f, 0.03f);
  EXPECT_NEAR(rider->transform().position().y, 0, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(AxesAndFloors, CapsuleOnFloorTest,
                         ::testing::Combine(::testing::Values(engine::CapsuleAxis::Y,
                                                              engine::CapsuleAxis::Z),
                                            ::testing::Values(Floor::Mesh, Floor::Box)));

TEST_F(RigidbodyTest, MovingTheTransformTeleportsABody) {
  Ground();
  SceneObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1), false, true, false);
  Steps(10);
  crate->transform().SetPosition(Vec3(20, 0.5f, 0));
  Steps(10);
  EXPECT_NEAR(crate->transform().position().x, 20, 0.01f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// A static box 2 m off its object's origin along x stands where the object's turn puts
// that point, before and after the object moves.
TEST_F(RigidbodyTest, AColliderOffItsOriginTurnsAndMovesWithItsObject) {
  SceneObject* post = world.CreateObject("Post");
  post->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
  auto* box = post->AddComponent<engine::BoxCollider>();
  box->SetSize(Vec3(1));
  box->SetCenter(Vec3(2, 0, 0));
  engine::RaycastHit hit;
  auto hitsBelow = [&](float x, float z) {
    return engine::Physics::Raycast(Vec3(x, 5, z), Vec3(0, -1, 0), hit, 10);
  };
  ASSERT_TRUE(hitsBelow(0, -2));
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_FALSE(hitsBelow(2, 0));
  post->transform().SetPosition(Vec3(1, 0, 0));
  EXPECT_TRUE(hitsBelow(1, -2));
  EXPECT_FALSE(hitsBelow(0, -2.0f));
}

// A ramp of two triangles rising 1 m in y over 2 m of x, on an object moved 10 m along z
// and turned a quarter about y: rays from above and below, slanted, and short of it, and
// a ball swept onto it.
TEST_F(RigidbodyTest, RaysMeetAMeshWhereItsTurnedTrianglesLie) {
  SceneObject* ramp = world.CreateObject("Ramp");
  ramp->transform().SetPosition(Vec3(0, 0, 10));
  ramp->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
  ramp->AddComponent<engine::MeshCollider>()->SetMesh(
      {Vec3(-1, 0, -1), Vec3(1, 1, -1), Vec3(1, 1, 1), Vec3(-1, 0, 1)}, {0, 1, 2, 0, 2, 3});
  // The turn takes the ramp's +x to world -z: it rises towards z = 9.
  const Vec3 up = glm::normalize(Vec3(0, 2, 1));
  struct Case {
    Vec3 from, direction;
    float reach;
    bool hits;
    Vec3 point;
  };
  const Case cases[] = {
      {Vec3(0.5f, 5, 10), Vec3(0, -1, 0), 10, true, Vec3(0.5f, 0.5f, 10)},
      {Vec3(0.5f, -5, 9.5f), Vec3(0, 1, 0), 10, true, Vec3(0.5f, 0.75f, 9.5f)},
      {Vec3(0, 3, 13), glm::normalize(Vec3(0, -1, -1)), 10, true, Vec3(0, 1.0f / 3, 10 + 1.0f / 3)},
      {Vec3(0.5f, 5, 10), Vec3(0, -1, 0), 4, false, Vec3(0)},
      {Vec3(1.5f, 5, 10), Vec3(0, -1, 0), 10, false, Vec3(0)},
  };
  for (const Case& c : cases) {
    engine::RaycastHit hit;
    ASSERT_EQ(engine::Physics::Raycast(c.from, c.direction, hit, c.reach), c.hits) << c.from.y;
    if (!c.hits) continue;
    EXPECT_NEAR(glm::distance(hit.point, c.point), 0, 1e-3f) << c.from.y;
    EXPECT_NEAR(hit.distance, glm::distance(c.from, c.point), 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(hit.normal, up)), 1, 1e-3f);
  }
  // A ball dropped onto the slope stops where its centre is its radius above the face.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::SphereCast(Vec3(0.5f, 5, 10), 0.5f, Vec3(0, -1, 0), hit, 10));
  EXPECT_NEAR(hit.distance, 4.5f - 0.5f / glm::dot(up, Vec3(0, 1, 0)), 1e-3f);
  EXPECT_FALSE(engine::Physics::SphereCast(Vec3(0.5f, 5, 10), 0.5f, Vec3(0, -1, 0), hit, 3.9f));
}

TEST_F(RigidbodyTest, RaysHitTheNearestSolidColliderUnlessFilteredOut) {
  SceneObject* ground = Ground();
  Box("Zone", Vec3(0, 2, 0), Vec3(2), true, false);
  SceneObject* crate = Box("Crate", Vec3(0, 0.5f, 0), Vec3(1), false, false);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit));
  EXPECT_EQ(&hit.collider->gameObject(), crate);
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);

  engine::CastFilter skipCrate;
  skipCrate.ignore = crate;
  ASSERT_TRUE(engine::Physics::Linecast(Vec3(0, 10, 0), Vec3(0, -5, 0), hit, skipCrate));
  EXPECT_EQ(&hit.collider->gameObject(), ground);

  engine::CastFilter withTriggers;
  withTriggers.includeTriggers = true;
  ASSERT_TRUE(engine::Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit, 100, withTriggers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");

  EXPECT_FALSE(engine::Physics::Raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), hit, 5));
}

// A parent's scale reaches its child's shape, for a cast at once and for the step.
TEST_F(RigidbodyTest, ScalingAParentResizesItsChildsShape) {
  SceneObject* rock = world.CreateObject("Rock");
  SceneObject* crate = Box("Crate", Vec3(0), Vec3(1), false, false);
  crate->transform().SetParent(&rock->transform());
  auto hitsAt = [](float x) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(Vec3(x, 10, 0), Vec3(0, -1, 0), hit);
  };
  Steps(1);
  EXPECT_FALSE(hitsAt(1.5f));
  rock->transform().SetLocalScale(Vec3(4));
  EXPECT_TRUE(hitsAt(1.5f));
  Steps(1);
  rock->transform().SetLocalScale(Vec3(1));
  Steps(1);
  EXPECT_FALSE(hitsAt(1.5f));
  EXPECT_TRUE(hitsAt(0.4f));
}

TEST_F(RigidbodyTest, ABoxAddedAtRunTimeFitsTheObjectsOtherColliders) {
  SceneObject* horse = world.CreateObject("Horse");
  auto* capsule = horse->AddComponent<engine::CapsuleCollider>();
  capsule->SetCenter(Vec3(0, 1, 0));
  capsule->SetDirection(engine::CapsuleAxis::Z);
  capsule->SetHeight(3);
  auto* box = horse->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(box->center(), Vec3(0, 1, 0));
  EXPECT_EQ(box->size(), Vec3(1, 1, 3));
  horse->transform().SetPosition(Vec3(10, 0, 0));
  EXPECT_EQ(box->bounds().center, Vec3(10, 1, 0));
}

}  // namespace

// The physics world can go before the scene it watched, and the scene before it: a
// move afterwards reaches no listener that is gone.
TEST(PhysicsLifetimeTest, EitherTheWorldOrItsObjectsMayGoFirst) {
  engine::World world;
  SceneObject* kept = world.CreateObject("Kept");
  kept->AddComponent<engine::BoxCollider>();
  {
    engine::PhysicsWorld physics(world);
    world.Step(engine::Time::kFixedDeltaTime);
  }
  kept->transform().SetPosition(Vec3(1, 0, 0));
  world.Step(engine::Time::kFixedDeltaTime);

  engine::PhysicsWorld physics(world);
  SceneObject* gone = world.CreateObject("Gone");
  gone->AddComponent<engine::SphereCollider>();
  world.Step(engine::Time::kFixedDeltaTime);
  gone->transform().SetPosition(Vec3(0, 2, 0));
  world.DestroyNow(gone);
  kept->transform().SetPosition(Vec3(2, 0, 0));
  world.Step(engine::Time::kFixedDeltaTime);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(Vec3(2, 10, 0), Vec3(0, -1, 0), hit));
  EXPECT_EQ(&hit.collider->gameObject(), kept);
}
