#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/world.h"

namespace {
using engine::AnimatorController;
using engine::MotionKind;
using engine::SceneObject;
using engine::Vec3;

// A horse that sits down (its legs fold to a fixed pose) while "Sitting" is true and
// swings its legs while "Walk" is; idle otherwise. Its flight waits on a parameter it
// does not have, so it never plays.
void MakeHorseController(AnimatorController& c) {
  c.blendTime = 0;
  c.parameters = {{"Sitting", false}, {"Walk", false}};
  c.states = {
      {"Fly", {{"Flying", true}}, {{"Body", MotionKind::Move, Vec3(0, 1, 0), 0, 5}}},
      {"Sit", {{"Sitting", true}}, {{"Body/Leg", MotionKind::Rotate, Vec3(1, 0, 0), 0, 90}}},
      {"Walk", {{"Walk", true}}, {{"Body/Leg", MotionKind::Rotate, Vec3(1, 0, 0), 0, 30, 1}}},
      {"Idle", {}, {{"Body", MotionKind::Move, Vec3(0, 1, 0), 0, 0.1f, 1}}}};
}

class AnimatorTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* horse = world.CreateObject("Horse");
  SceneObject* body = world.CreateObject("Body", &horse->transform());
  SceneObject* leg = world.CreateObject("Leg", &body->transform());
  AnimatorController controller;
  engine::Animator* animator = horse->AddComponent<engine::Animator>();

  void SetUp() override {
    MakeHorseController(controller);
    leg->transform().SetLocalPosition(Vec3(0, -0.5f, 0.6f));
    animator->SetController(&controller);
  }
  float LegAngle() const { return glm::degrees(glm::angle(leg->transform().localRotation())); }
};

TEST_F(AnimatorTest, BoolParametersChooseTheStateThatPosesTheParts) {
  world.Step(0.25f);
  EXPECT_EQ(animator->state, "Idle");
  EXPECT_NEAR(body->transform().localPosition().y, 0.1f, 1e-4f);  // a quarter of a 1 Hz bob
  EXPECT_TRUE(animator->SetBool("Sitting", true));
  EXPECT_FALSE(animator->SetBool("Flying", true));
  world.Step(0.25f);
  EXPECT_EQ(animator->state, "Sit");
  EXPECT_NEAR(LegAngle(), 90, 1e-3f);
  EXPECT_EQ(body->transform().localPosition(), Vec3(0));  // back at rest
  EXPECT_EQ(leg->transform().localPosition(), Vec3(0, -0.5f, 0.6f));
}

TEST_F(AnimatorTest, SwappingTheControllerRestsThePartsAndResetsTheParameters) {
  animator->SetBool("Sitting", true);
  world.Step(0.1f);
  AnimatorController still;
  still.parameters = {{"Crying", true}};
  animator->SetController(&still);
  EXPECT_NEAR(LegAngle(), 0, 1e-3f);
  EXPECT_FALSE(animator->GetBool("Sitting"));
  EXPECT_TRUE(animator->GetBool("Crying"));
  animator->SetEnabled(false);
  animator->SetController(&controller);
  animator->SetBool("Sitting", true);
  world.Step(0.1f);
  EXPECT_NEAR(LegAngle(), 0, 1e-3f);  // a disabled animator poses nothing
}

// A stride authored for 2 m/s: faster ground speed plays it faster from where it is,
// never jumping; below its minimum speed the standing state plays.
TEST_F(AnimatorTest, TheGroundSpeedPicksTheStateAndRunsItsClip) {
  AnimatorController strides;
  strides.blendTime = 0;
  strides.states = {
      {"Stride", {}, {{"Body/Leg", MotionKind::Rotate, Vec3(1, 0, 0), 0, 30, 1}}, 0.5f, 2.0f},
      {"Stand", {}, {}}};
  animator->SetController(&strides);
  const auto swing = [&] {
    const engine::Quat q = leg->transform().localRotation();
    return glm::degrees(glm::angle(q)) * (q.x < 0 ? -1.0f : 1.0f);
  };
  animator->SetGroundSpeed(0.2f);
  world.Step(0.1f);
  EXPECT_EQ(animator->state, "Stand");
  animator->SetGroundSpeed(2.0f);
  for (int i = 0; i < 25; ++i) world.Step(0.01f);
  EXPECT_EQ(animator->state, "Stride");
  EXPECT_NEAR(swing(), 30, 0.01f);  // a quarter stride in 0.25 s
  animator->SetGroundSpeed(4.0f);
  world.Step(0.01f);
  EXPECT_NEAR(swing(), 30 * std::cos(glm::two_pi<float>() * 0.02f), 0.01f);
  world.Step(0.115f);
  EXPECT_NEAR(swing(), 0, 0.01f);  // half a stride, 0.125 s after the speed doubled
}

}  // namespace
