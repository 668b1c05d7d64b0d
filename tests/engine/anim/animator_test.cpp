#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/world.h"

namespace {
using engine::AnimatorController;
using engine::MotionKind;
using engine::SceneObject;
using engine::Vec3;

// A horse that sits down (its legs fold to a fixed pose) while "Sitting" is true and
// swings its legs while "Walk" is; idle otherwise.
void MakeHorseController(AnimatorController& c) {
  c.blendTime = 0;
  c.parameters = {{"Sitting", false}, {"Walk", false}};
  c.states = {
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

}  // namespace
