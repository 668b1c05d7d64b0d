/*
 * Exercises the character controller that riders and horses share: gaits, jumps, death, teleports
 * and riding. Input comes from one global stick, and each controller's useInput decides whether it
 * listens, which is how mounting hands control from rider to horse. A fixed step is 0.02 s, so 50
 * steps make one second and a distance covered in them can be compared directly with a speed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../physics/physics_fixture.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "saddle_fixture.h"

namespace {
using engine::AnimalController;
using engine::MotionKind;
using engine::SceneObject;
using engine::Vec3;
namespace AnimalState = engine::AnimalState;

enum class BodyKind { None, Simulated };

class AnimalTest : public ::testing::Test, protected test::PhysicsFixture {
 protected:
  void SetUp() override { Ground(); }

  AnimalController* Animal(const char* name, Vec3 at, BodyKind kind, bool alongZ = false) {
    SceneObject* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    if (kind == BodyKind::Simulated) {
      // Keeps physics from tipping the capsule over; the controller does the turning.
      o->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
      auto* capsule = o->AddComponent<engine::CapsuleCollider>();
      // The radius has to be set first, because the centre of a lying capsule is read from it: at
      // height 0.4 with radius 0.4 it just touches the ground.
      capsule->SetRadius(0.4f);
      capsule->SetCenter(Vec3(0, alongZ ? capsule->radius() : 1.0f, 0));  // resting on the feet
      if (alongZ) capsule->SetDirection(engine::CapsuleAxis::Z);
    }
    return o->AddComponent<AnimalController>();
  }
  SceneObject* Saddle(AnimalController* horse) { return test::AddSaddle(world, *horse); }
  // Frames of one fixed step each, collecting each new state.
  std::vector<int> Run(AnimalController* a, int steps) {
    // Equal states in a row are merged, so a test sees the sequence of changes without depending
    // on how long each lasted.
    std::vector<int> states;
    for (int i = 0; i < steps; ++i) {
      Steps(1);
      if (states.empty() || states.back() != a->currentState()) states.push_back(a->currentState());
    }
    return states;
  }
};

// Runs each gait test with and without a simulated body, since both ways of moving must give the
// same behaviour.
class GaitTest : public AnimalTest, public ::testing::WithParamInterface<BodyKind> {};

TEST_P(GaitTest, WalksRunsAndStandsOnTheMovementInput) {
  AnimalController* rider = Animal("Rider", Vec3(0), GetParam());
  Steps(5);
  EXPECT_EQ(rider->currentState(), AnimalState::Idle);
  engine::Input::SetStick(engine::Vec2(0, 1));
  Steps(50);
  EXPECT_EQ(rider->currentState(), AnimalState::Locomotion);
  // One second of walking from z = 0, so the position equals the speed.
  EXPECT_NEAR(rider->transform().position().z, rider->walkSpeed, 0.1f);
  rider->Run();
  Steps(50);
  // A second second at the faster gait adds runSpeed to the distance already walked.
  EXPECT_NEAR(rider->transform().position().z, rider->walkSpeed + rider->runSpeed, 0.15f);
  engine::Input::SetStick(engine::Vec2(1, 0));
  Steps(50);
  EXPECT_GT(rider->transform().position().x, 3.0f);
  EXPECT_GT(rider->transform().forward().x, 0.99f);  // turned to face the way it goes
  engine::Input::SetStick(engine::Vec2(0));
  Steps(5);
  EXPECT_EQ(rider->currentState(), AnimalState::Idle);
  EXPECT_NEAR(rider->transform().position().y, 0, 0.05f);
}

TEST_P(GaitTest, JumpsRisesFallsAndLands) {
  AnimalController* rider = Animal("Rider", Vec3(0), GetParam());
  Steps(5);
  rider->Jump();
  // 100 steps are two seconds, enough to rise, fall and land. The stick is at rest, so landing
  // leads to Idle and not to Locomotion.
  EXPECT_EQ(Run(rider, 100),
            (std::vector<int>{AnimalState::Jump, AnimalState::Fall, AnimalState::Idle}));
  EXPECT_NEAR(rider->transform().position().y, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, GaitTest, ::testing::Values(BodyKind::None, BodyKind::Simulated),
                         [](const auto& info) {
                           return info.param == BodyKind::None ? "WithoutBody" : "WithBody";
                         });

TEST_F(AnimalTest, DeathHoldsUntilAnotherStateAndCanBeTheStartState) {
  AnimalController* rider = Animal("Rider", Vec3(0), BodyKind::Simulated);
  // Has to be set before the first step, which is when the controller enters its start state.
  rider->overrideStartState = AnimalState::Death;
  engine::Input::SetStick(engine::Vec2(0, 1));
  Steps(25);
  EXPECT_EQ(rider->currentState(), AnimalState::Death);
  EXPECT_NEAR(rider->transform().position().z, 0, 1e-3f);
  // Asking for Idle releases the character. The stick is still pushed forward, so it goes on to
  // Locomotion by itself.
  rider->ActivateState(AnimalState::Idle);
  Steps(25);
  EXPECT_EQ(rider->currentState(), AnimalState::Locomotion);
  EXPECT_GT(rider->transform().position().z, 0.5f);
}

TEST_F(AnimalTest, TeleportsPutTheCharacterThereAtRest) {
  AnimalController* horse = Animal("Horse", Vec3(0), BodyKind::Simulated, true);
  engine::Input::SetStick(engine::Vec2(0, 1));
  Steps(25);
  engine::Input::SetStick(engine::Vec2(0));
  // Moved straight from a walk: speed left over from it would carry the horse more than the 0.02
  // allowed below.
  horse->SetPosition(Vec3(20, 0, -7));
  // A quarter turn about the vertical axis points forward along +x.
  horse->SetRotation(engine::Euler(Vec3(0, 90, 0)));
  Steps(25);
  const Vec3 p = horse->transform().position();
  EXPECT_NEAR(glm::distance(p, Vec3(20, 0, -7)), 0, 0.02f);
  EXPECT_NEAR(horse->transform().forward().x, 1, 1e-3f);
  EXPECT_EQ(horse->currentState(), AnimalState::Idle);
}

// A rider walks up to a horse, is offered it, rides it and gets off again.
TEST_F(AnimalTest, ARiderMountsRidesAndDismountsAHorse) {
  AnimalController* horse = Animal("Horse", Vec3(0, 0, 3), BodyKind::Simulated, true);
  // Both controllers would otherwise follow the same stick, and the horse would walk away from the
  // rider.
  horse->useInput = false;
  SceneObject* saddle = Saddle(horse);

  AnimalController* rider = Animal("Rider", Vec3(0, 0, -3), BodyKind::Simulated);
  rider->isRider = true;
  std::vector<std::string> events;
  rider->onCanMount.AddListener([&](bool can) { events.push_back(can ? "can" : "cannot"); });
  rider->onMounted.AddListener([&] { events.push_back("mounted"); });
  rider->onDismounted.AddListener([&] { events.push_back("dismounted"); });

  // No horse is in reach yet, so there is no offer to accept.
  EXPECT_FALSE(rider->Mount());
  engine::Input::SetStick(engine::Vec2(0, 1));
  // Stops at the first event, so the rider stands where the offer was made.
  for (int i = 0; i < 200 && events.empty(); ++i) Steps(1);
  engine::Input::SetStick(engine::Vec2(0));
  ASSERT_EQ(events, std::vector<std::string>{"can"});

  ASSERT_TRUE(rider->Mount());
  // Mounting withdraws the offer before it reports success, hence "cannot" ahead of "mounted".
  EXPECT_EQ(events, (std::vector<std::string>{"can", "cannot", "mounted"}));
  EXPECT_EQ(rider->transform().parent(), &saddle->transform());
  EXPECT_EQ(horse->rider(), rider);
  EXPECT_TRUE(horse->useInput);
  EXPECT_FALSE(rider->useInput);

  const float startZ = horse->transform().position().z;
  engine::Input::SetStick(engine::Vec2(0, 1));
  Steps(50);
  engine::Input::SetStick(engine::Vec2(0));
  EXPECT_NEAR(horse->transform().position().z - startZ, horse->walkSpeed, 0.1f);
  EXPECT_NEAR(glm::distance(rider->transform().position(), saddle->transform().position()), 0,
              1e-4f);
  // The stick is back at zero, but no step has run since, so the state is still that of the ride.
  EXPECT_EQ(horse->currentState(), AnimalState::Locomotion);

  ASSERT_TRUE(rider->Dismount());
  EXPECT_EQ(rider->transform().parent(), nullptr);
  EXPECT_FALSE(horse->useInput);
  EXPECT_TRUE(rider->useInput);
  const Vec3 offset = rider->transform().position() - horse->transform().position();
  EXPECT_NEAR(offset.x, -1.2f, 1e-3f);  // on the horse's left
  EXPECT_NEAR(offset.y, 0, 1e-3f);
  // The rider now stands beside the horse, within reach, so the offer comes again.
  Steps(2);
  EXPECT_EQ(events, (std::vector<std::string>{"can", "cannot", "mounted", "dismounted", "can"}));
}

// Mounting and dismounting put the rider there at once; what is drawn, its body,
// glides from where it was to its pose in the saddle or on the ground.
TEST_F(AnimalTest, MountingAndDismountingAreDrawnAsAGlide) {
  AnimalController* horse = Animal("Horse", Vec3(0, 0, 3), BodyKind::Simulated, true);
  horse->useInput = false;
  SceneObject* saddle = Saddle(horse);
  // Starts at the spot on the horse's left where dismounting puts a rider, so the offer comes
  // without any walking.
  AnimalController* rider = Animal("Rider", Vec3(-1.2f, 0, 3), BodyKind::Simulated);
  rider->isRider = true;
  SceneObject* body = world.CreateObject("Body", &rider->transform());
  body->transform().SetLocalPosition(Vec3(0, 0.95f, 0));
  engine::AnimatorController seat;
  seat.glideTime = 0.4f;
  seat.glideLift = 0.3f;
  seat.parameters = {{"Mounted", false}};
  // Riding lowers Body by 0.85 from its rest height of 0.95, which gives the 0.1 expected in the
  // saddle. Standing leaves it at 0.95.
  seat.states = {{"Ride", {{"Mounted", true}}, {{"Body", MotionKind::Move, Vec3(0, 1, 0), -0.85f}}},
                 {"Stand", {}, {}}};
  auto* animator = rider->gameObject().AddComponent<engine::Animator>();
  animator->SetController(&seat);
  Steps(5);

  // Gets on or off and follows the drawn body to its new pose, given relative to the rider. The
  // rider's own transform jumps at once, so the body must first be found exactly where it was
  // drawn before.
  const auto glide = [&](bool mount, Vec3 pose) {
    const Vec3 drawn = body->transform().position();
    ASSERT_TRUE(mount ? rider->Mount() : rider->Dismount());
    EXPECT_EQ(rider->transform().parent(), mount ? &saddle->transform() : nullptr);
    EXPECT_NEAR(glm::distance(body->transform().position(), drawn), 0, 1e-4f);
    const float way = glm::distance(drawn, rider->transform().TransformPoint(pose));
    float longestStep = 0;
    Vec3 last = drawn;
    for (int frames = 0; animator->gliding(); ++frames) {
      // The limit also ends the loop if the glide never finishes.
      ASSERT_LT(frames, 30) << "a glide of 0.4 s lasts 20 frames";
      Steps(1);
      longestStep = std::max(longestStep, glm::distance(body->transform().position(), last));
      last = body->transform().position();
    }
    // An even glide over 20 frames would cover 0.05 of the way in each; the limit leaves room for
    // easing and lift but not for a jump.
    EXPECT_LT(longestStep, 0.15f * way);  // eased over the frames, never a jump
    EXPECT_NEAR(glm::distance(body->transform().localPosition(), pose), 0, 1e-4f);
  };
  glide(true, Vec3(0, 0.1f, 0));
  EXPECT_NEAR(glm::distance(rider->transform().position(), saddle->transform().position()), 0,
              1e-4f);
  glide(false, Vec3(0, 0.95f, 0));

  // Put somewhere else from the saddle, the rider is drawn there at once.
  Steps(5);
  glide(true, Vec3(0, 0.1f, 0));
  rider->SetPosition(Vec3(10, 0, 10));
  // Checked before another step runs, so the move itself must not have begun a glide.
  EXPECT_FALSE(animator->gliding());
  const Vec3 drawn = body->transform().position();
  // Height is left out because Body is drawn above the rider's own position.
  EXPECT_NEAR(glm::distance(Vec3(drawn.x, 0, drawn.z), Vec3(10, 0, 10)), 0, 1e-4f);
}

}  // namespace
