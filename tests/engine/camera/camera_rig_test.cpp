/*
 * Steps a small world holding a camera, its brain and some rigs, and checks where the camera ends
 * up. The tests set rigs up, run a frame, then read the view object's transform, which takes its
 * pose from the rig that is live. A change to a rig shows on the camera only once another frame
 * has run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/orbit_rig.h"
#include "engine/scene/world.h"

namespace {
using engine::CameraRig;
using engine::SceneObject;
using engine::Vec3;

class CameraRigTest : public ::testing::Test {
 protected:
  engine::World world;
  // Members are initialised in declaration order, so the world has to stand before the objects
  // made from it.
  SceneObject* view = world.CreateObject("Main Camera");
  engine::Camera* camera = view->AddComponent<engine::Camera>();
  engine::CameraBrain* brain = view->AddComponent<engine::CameraBrain>();
  SceneObject* horse = world.CreateObject("Horse");

  CameraRig* Rig(const char* name, int priority) {
    auto* rig = world.CreateObject(name)->AddComponent<CameraRig>();
    rig->priority = priority;
    return rig;
  }
  void Frame() { world.Step(1.0f / 60); }
};

TEST_F(CameraRigTest, TheCameraFollowsTheRigAndLooksAtItsTarget) {
  horse->transform().SetPosition(Vec3(10, 0, 20));
  horse->transform().SetRotation(engine::Euler(Vec3(0, 90, 0)));
  CameraRig* rig = Rig("Chase", 10);
  rig->follow.Reset(horse);
  rig->lookAt.Reset(horse);
  rig->followOffset = Vec3(0, 2, -5);
  rig->lookAtOffset = Vec3(0, 1, 0);
  rig->lens.fieldOfView = 40;
  rig->lens.farClipPlane = 350;
  Frame();
  const Vec3 eye = view->transform().position();
  // A yaw of 90 turns the offset's -5 along z into -5 along x: (10, 0, 20) + (-5, 2, 0) = (5, 2,
  // 20).
  EXPECT_NEAR(glm::distance(eye, Vec3(5, 2, 20)), 0, 1e-4f);  // behind the horse, turned with it
  const Vec3 toTarget = glm::normalize(Vec3(10, 1, 20) - eye);
  EXPECT_NEAR(glm::dot(view->transform().forward(), toTarget), 1, 1e-5f);
  EXPECT_EQ(camera->fieldOfView, 40);
  EXPECT_EQ(camera->farClipPlane, 350);
  EXPECT_EQ(brain->liveRig.get(), rig);
}

TEST_F(CameraRigTest, TheLiveRigOfHighestPriorityWins) {
  CameraRig* gameplay = Rig("Gameplay", 10);
  gameplay->transform().SetPosition(Vec3(1, 0, 0));
  CameraRig* cutScene = Rig("CutScene", 20);
  cutScene->transform().SetPosition(Vec3(2, 0, 0));
  CameraRig* sameAsGameplay = Rig("Late", 10);
  sameAsGameplay->transform().SetPosition(Vec3(3, 0, 0));
  Frame();
  EXPECT_EQ(view->transform().position().x, 2);
  cutScene->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(view->transform().position().x, 3);  // equal priority: the later one
  // Switching off the component alone, with its object still active, also takes a rig out of the
  // choice.
  sameAsGameplay->SetEnabled(false);
  Frame();
  EXPECT_EQ(view->transform().position().x, 1);
}

TEST_F(CameraRigTest, AnOrbitRigCirclesItsTargetByDragAndKeepsItsPitchInRange) {
  horse->transform().SetPosition(Vec3(0, 0, 10));
  auto* orbit = world.CreateObject("Orbit")->AddComponent<engine::OrbitRig>();
  orbit->follow.Reset(horse);
  orbit->pitch = 0;
  orbit->radius = 4;
  Frame();
  // With no pitch the eye sits level behind the target: z = 10 - 4 = 6.
  EXPECT_NEAR(glm::distance(view->transform().position(), Vec3(0, 0, 6)), 0, 1e-4f);
  orbit->Drag(engine::Vec2(450, 0));  // 90 degrees round
  orbit->Drag(engine::Vec2(0, -1000));
  Frame();
  // A drag with negative y raises the pitch, and one this long runs into the upper limit and stops
  // exactly there.
  EXPECT_EQ(orbit->pitch, orbit->maxPitch);
  const Vec3 eye = view->transform().position();
  EXPECT_NEAR(glm::distance(eye, Vec3(0, 0, 10)), 4, 1e-4f);
  EXPECT_LT(eye.x, -1.0f);
  EXPECT_GT(eye.y, 3.0f);
  EXPECT_NEAR(glm::dot(view->transform().forward(), glm::normalize(Vec3(0, 0, 10) - eye)), 1,
              1e-5f);
}

}  // namespace
