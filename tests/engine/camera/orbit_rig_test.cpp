#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../physics/physics_fixture.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/orbit_rig.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

// The player's rig behind a rider in a small physics world, seen through a camera.
class OrbitRigTest : public ::testing::Test, protected test::PhysicsFixture {
 protected:
  SceneObject* view = world.CreateObject("Main Camera");
  engine::Camera* camera = view->AddComponent<engine::Camera>();
  engine::CameraBrain* brain = view->AddComponent<engine::CameraBrain>();
  SceneObject* rider = world.CreateObject("Rider");
  engine::OrbitRig* rig = world.CreateObject("ThirdPersonRig")->AddComponent<engine::OrbitRig>();

  void SetUp() override {
    rig->follow.Reset(rider);
    rig->lookAtOffset = Vec3(0, 1, 0);
    rig->pitch = 0;
    rig->radius = 6;
  }
  void TearDown() override { engine::Input::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Frames in which the rider walks at `velocity` m/s.
  void Walk(Vec3 velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      rider->transform().SetPosition(rider->transform().position() + velocity * kFrame);
      Frames(1);
    }
  }
  Vec3 eye() const { return view->transform().position(); }
};

TEST_F(OrbitRigTest, TheHeadingEasesRoundBehindATurningRiderAfterADelay) {
  Frames(1);
  Walk(Vec3(0, 0, 3), 2);
  EXPECT_NEAR(rig->yaw, 0, 0.5f);
  EXPECT_LT(eye().z, rider->transform().position().z - 5);  // behind, along the way
  Walk(Vec3(3, 0, 0), 0.3f);
  EXPECT_NEAR(rig->yaw, 0, 0.5f);  // a beat before it follows the turn
  Walk(Vec3(3, 0, 0), 0.7f);
  EXPECT_GT(rig->yaw, 10);
  EXPECT_LT(rig->yaw, 80);  // on its way round, not cut
  Walk(Vec3(3, 0, 0), 3);
  EXPECT_NEAR(rig->yaw, 90, 2);
  EXPECT_LT(eye().x, rider->transform().position().x - 5);
  // The look-at point trails the rider, and closes up once the rider stops.
  Frames(60);
  EXPECT_NEAR(glm::distance(eye(), rider->transform().position() + Vec3(-6, 1, 0)), 0, 0.2f);
}

TEST_F(OrbitRigTest, WalkingTowardsTheCameraLeavesTheHeadingAlone) {
  Frames(1);
  Walk(Vec3(0, 0, -3), 3);
  EXPECT_NEAR(rig->yaw, 0, 0.5f);
}

// A rider put back a few metres off (a respawn nearer than a cut) went nowhere: the
// heading stays, and follows the next walk as ever.
TEST_F(OrbitRigTest, ARiderPutAFewMetresOffLeavesTheHeadingAlone) {
  Frames(1);
  Walk(Vec3(0, 0, 3), 1);
  for (Vec3 put : {Vec3(-6, 0, 6), Vec3(8, 0, 0)}) {
    rider->transform().SetPosition(rider->transform().position() + put);
    Frames(90);
    EXPECT_NEAR(rig->yaw, 0, 0.5f);
  }
  Walk(Vec3(3, 0, 0), 4);
  EXPECT_NEAR(rig->yaw, 90, 2);
}

TEST_F(OrbitRigTest, ADragOrTheLookStickTurnsItAndHoldsOffTheFollowing) {
  Frames(1);
  engine::Input::SetLookStick(engine::Vec2(1, 0));
  Frames(30);
  EXPECT_NEAR(rig->yaw, rig->lookStickSpeed.x * 0.5f, 1);
  engine::Input::SetLookStick(engine::Vec2(0, -1));  // down: the view tilts down
  Frames(30);
  EXPECT_NEAR(rig->pitch, rig->lookStickSpeed.y * 0.5f, 1);
  engine::Input::SetLookStick(engine::Vec2(0));
  rig->Drag(engine::Vec2(-rig->lookStickSpeed.x * 0.5f / rig->degreesPerPixel, 0));
  Frames(1);
  EXPECT_NEAR(rig->yaw, 0, 1);
  // Right after a turn by hand the rider's travel does not take the heading back; a
  // moment later it does.
  Walk(Vec3(0, 0, 3), 1);
  rig->Drag(engine::Vec2(200, 0));
  const float turned = rig->yaw;
  Walk(Vec3(0, 0, 3), 0.45f);
  EXPECT_NEAR(rig->yaw, turned, 0.5f);
  Walk(Vec3(0, 0, 3), 3);
  EXPECT_NEAR(rig->yaw, 0, 2);
}

TEST_F(OrbitRigTest, TurnsRoundAndRoundAndTakesPitchLimitsEitherWayRound) {
  rig->Drag(engine::Vec2(10 * 360 / rig->degreesPerPixel + 450, 0));
  rig->minPitch = 40;
  rig->maxPitch = -20;
  Frames(1);
  EXPECT_NEAR(rig->yaw, 90, 1e-2f);
  EXPECT_EQ(rig->pitch, 0);
  rig->Drag(engine::Vec2(0, -1000));
  EXPECT_EQ(rig->pitch, 40);
}

TEST_F(OrbitRigTest, AWallInTheWayPullsItInFrontAndItEasesBackOutWhenClear) {
  SceneObject* wall = Box("Wall", Vec3(0, 1, -3), Vec3(4, 4, 0.5f), false, false);
  Frames(1);
  EXPECT_GT(eye().z, -2.75f);  // in front of the wall's face
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Linecast(eye(), Vec3(0, 1, 0), hit));
  wall->SetActive(false);
  Frames(1);
  EXPECT_LT(rig->distance(), 3);  // no jump back out
  Frames(12);
  EXPECT_GT(rig->distance(), 3);
  EXPECT_LT(rig->distance(), 5.9f);
  Frames(240);
  EXPECT_NEAR(rig->distance(), rig->radius, 0.01f);
  // Back in the way, it is in front of the wall again in the same frame.
  wall->SetActive(true);
  Frames(1);
  EXPECT_GT(eye().z, -2.75f);
}

TEST_F(OrbitRigTest, TheGroundBelowPullsItInAboveTheGround) {
  Ground();
  rig->minPitch = -60;
  rig->pitch = -40;  // looking up from below the rider's feet
  Frames(1);
  EXPECT_GT(eye().y, 0.1f);
}

struct OwnCase {
  const char* name;
  bool mounted;      // the rider sits on the horse, which carries it
  bool horseBehind;  // else no horse is in the way
  bool pulledIn;
};

class OwnCollidersTest : public OrbitRigTest, public ::testing::WithParamInterface<OwnCase> {};

// The rider's own colliders and triggers, and the horse it sits on, never pull the rig
// in; someone else's horse in the way does.
TEST_P(OwnCollidersTest, OnlyOthersCollidersPullItIn) {
  const OwnCase& c = GetParam();
  rider->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  rider->AddComponent<engine::CapsuleCollider>()->SetCenter(Vec3(0, 1, 0));
  // A pack on the rider's back and a trigger round it lie on the line behind.
  SceneObject* pack = world.CreateObject("Pack", &rider->transform());
  pack->transform().SetLocalPosition(Vec3(0, 1, -1.2f));
  pack->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.6f));
  SceneObject* reach = world.CreateObject("Reach", &rider->transform());
  auto* trigger = reach->AddComponent<engine::BoxCollider>();
  trigger->SetSize(Vec3(3, 3, 20));
  trigger->SetIsTrigger(true);
  Box("Stranger", Vec3(0, 1, -5), Vec3(2), true, true);
  SceneObject* horse =
      Box("Horse", Vec3(0, 1, c.horseBehind ? -3 : 30), Vec3(1.4f, 1.6f, 3), false, true);
  if (c.mounted) {
    horse->transform().SetPosition(Vec3(0, 1, 0));
    rider->transform().SetParent(&horse->transform(), false);
    rider->transform().SetLocalPosition(Vec3(0, 0.7f, 0));
    rig->mountedLookAtOffset = Vec3(0, 0.5f, 2);  // ahead of the horse, which lies behind
  }
  Frames(2);
  const float wanted = c.mounted ? rig->mountedRadius : rig->radius;
  if (c.pulledIn)
    EXPECT_LT(rig->distance(), 3);
  else
    EXPECT_NEAR(rig->distance(), wanted, 1e-3f);
  const Vec3 carrier = (c.mounted ? horse : rider)->transform().position();
  const Vec3 offset = c.mounted ? rig->mountedLookAtOffset : rig->lookAtOffset;
  EXPECT_NEAR(glm::dot(view->transform().forward(), glm::normalize(carrier + offset - eye())), 1,
              1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnCollidersTest,
                         ::testing::Values(OwnCase{"OnFoot", false, false, false},
                                           OwnCase{"OnFootBehindAHorse", false, true, true},
                                           OwnCase{"Mounted", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
