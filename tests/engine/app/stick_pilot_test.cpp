/*
 * Checks that StickPilot turns a guidance line into a stick direction relative to the camera. Each
 * test sets the line's points, calls Steer and reads the result from engine::Input, which is
 * shared state and is therefore reset before and after each test. The stick must rest when there
 * is nothing left to steer towards.
 */
#include "engine/app/stick_pilot.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"

namespace {
using engine::Vec2;
using engine::Vec3;

// A camera looking along +x (so "ahead" on the stick is +x and "right" is -z), and a
// guidance line from the rider's feet.
class StickPilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    view->AddComponent<engine::Camera>();
    // The yaw of 90 degrees makes the camera face +x. The 20 degree tilt must not shorten the
    // stick, which is still expected at full length.
    view->transform().SetRotation(engine::Euler(Vec3(20, 90, 0)));
    // The second point is about 0.22 from the first and counts as reached, so the pilot must aim
    // at the third.
    line->positions = {Vec3(0, 0, 0), Vec3(0.2f, 0, 0.1f), Vec3(5, 1, 0), Vec3(5, 0, 5)};
    pilot.Follow(lineObject);
  }
  void TearDown() override { engine::Input::Reset(); }

  engine::World world;
  // These initialisers run in order of declaration, so world must stay above the objects it
  // creates.
  engine::SceneObject* view = world.CreateObject("Main Camera");
  engine::SceneObject* lineObject = world.CreateObject("PathLine");
  engine::LineRenderer* line = lineObject->AddComponent<engine::LineRenderer>();
  engine::StickPilot pilot;
};

TEST_F(StickPilotTest, PointsAtTheFirstCornerOutOfReachAsTheCameraSeesIt) {
  pilot.Steer();
  EXPECT_NEAR(engine::Input::Stick().x, 0, 1e-4f);
  EXPECT_NEAR(engine::Input::Stick().y, 1, 1e-4f) << "the corner at +x lies straight ahead";
  line->positions = {Vec3(0, 0, 0), Vec3(0, 0, -3)};
  pilot.Steer();
  EXPECT_NEAR(engine::Input::Stick().x, 1, 1e-4f) << "-z is to the camera's right";
}

TEST_F(StickPilotTest, RestsWhileTheLineIsHiddenOrReachedAndLetsGoOnStop) {
  lineObject->SetActive(false);
  pilot.Steer();
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f));
  lineObject->SetActive(true);
  line->positions = {Vec3(0, 0, 0), Vec3(0.3f, 0, 0)};
  pilot.Steer();
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f)) << "the goal is within reach";
  line->positions = {Vec3(0, 0, 0), Vec3(4, 0, 0)};
  // The line is long enough to steer by here, so the rest can only come from having no line to
  // follow.
  pilot.Follow(nullptr);
  pilot.Steer();
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f));
  // The pilot follows the line again first, so that it still has a target when that target is
  // destroyed.
  pilot.Follow(lineObject);
  world.Destroy(lineObject);
  world.Step(1.0f / 60);
  pilot.Steer();
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f)) << "a line destroyed under the pilot";
}

}  // namespace
