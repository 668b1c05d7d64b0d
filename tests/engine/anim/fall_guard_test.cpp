/*
 * Puts a rider, on foot or seated on a horse, just above, just below or far below a fall guard's
 * floor, and checks after one physics step whether it was returned to the respawn point for its
 * tag. The fixture builds the points, the guard and both characters, and SetUp ties them together.
 * The mounted cases move the horse, and the rider has to come along in the saddle.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../physics/physics_fixture.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/fall_guard.h"
#include "saddle_fixture.h"

namespace {
using engine::AnimalController;
using engine::SceneObject;
using engine::Vec3;

struct FallCase {
  const char* name;
  bool mounted;
  float belowFloor;  // how far under the floor the character is put (negative: above)
  bool caught;
};

// A rider and a horse over no ground at all, and a level's fall guard with a point for
// each.
class FallGuardTest : public ::testing::TestWithParam<FallCase>, protected test::PhysicsFixture {
 protected:
  // These initialisers run in the order they are written and use world, which comes from a base
  // class and so already exists.
  SceneObject* riderPoint = Point("PlayerPos", Vec3(0, 0, 0), 0);
  SceneObject* horsePoint = Point("HorsePos", Vec3(2.5f, 0, 6), 90);
  engine::FallGuard* guard = world.CreateObject("Bounds")->AddComponent<engine::FallGuard>();
  AnimalController* horse = Character("Horse", "Animal", Vec3(20, 0, 0));
  // The rider starts 1.5 m from the horse, within the 3 by 2 by 4 m riding zone that AddSaddle
  // gives it, so that Mount can succeed after one step.
  AnimalController* rider = Character("Rider", "Player", Vec3(20, 0, 1.5f));

  void SetUp() override {
    guard->floor = -10;
    guard->respawns = {{"Player", engine::Ref<SceneObject>(riderPoint)},
                       {"Animal", engine::Ref<SceneObject>(horsePoint)}};
    rider->isRider = true;
    horse->useInput = false;
    test::AddSaddle(world, *horse);
  }
  SceneObject* Point(const char* name, Vec3 at, float heading) {
    SceneObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    o->transform().SetRotation(engine::Euler(Vec3(0, heading, 0)));
    return o;
  }
  AnimalController* Character(const char* name, const char* tag, Vec3 at) {
    SceneObject* o = world.CreateObject(name);
    o->SetTag(tag);
    o->transform().SetPosition(at);
    o->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
    o->AddComponent<engine::CapsuleCollider>()->SetCenter(Vec3(0, 1, 0));
    return o->AddComponent<AnimalController>();
  }
};

TEST_P(FallGuardTest, PutsAFallenCharacterBackAtItsPointAndLeavesOneAboveTheFloor) {
  const FallCase& c = GetParam();
  Steps(1);  // the horse offers itself to the rider standing at it
  if (c.mounted) {
    ASSERT_TRUE(rider->Mount());
  }
  AnimalController* faller = c.mounted ? horse : rider;
  // With the floor at -10, a belowFloor of 0.1 gives a height of -10.1 and one of -0.1 gives -9.9.
  // The x and z are far from both points, so a return cannot be mistaken for staying put.
  const Vec3 drop(30, guard->floor - c.belowFloor, -5);
  faller->SetPosition(drop);
  Steps(1);

  const SceneObject* point = c.mounted ? horsePoint : riderPoint;
  const Vec3 at = faller->transform().position();
  if (c.caught) {
    EXPECT_NEAR(glm::distance(at, point->transform().position()), 0, 0.05f);
    // Both vectors have unit length, so a dot product of 1 means the character also took on the
    // point's heading, which is 90 degrees for the horse.
    EXPECT_NEAR(glm::dot(faller->transform().forward(), point->transform().forward()), 1, 1e-4f);
    EXPECT_EQ(faller->velocity().y, 0);
  } else {
    EXPECT_NEAR(at.x, drop.x, 1e-3f);
    EXPECT_GT(at.y, guard->floor);
  }
  // A seated rider comes back with its horse, still in the saddle.
  EXPECT_EQ(rider->isMounted(), c.mounted);
  if (c.mounted) {
    // The saddle sits 1.2 m above the horse's origin, whether the horse was caught or not.
    EXPECT_NEAR(glm::distance(rider->transform().position(), at + Vec3(0, 1.2f, 0)), 0, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FallGuardTest,
                         ::testing::Values(FallCase{"RiderBelow", false, 0.1f, true},
                                           FallCase{"RiderJustAbove", false, -0.1f, false},
                                           FallCase{"MountedHorseBelow", true, 0.1f, true},
                                           FallCase{"MountedHorseJustAbove", true, -0.1f, false},
                                           FallCase{"RiderFarBelow", false, 5000.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
