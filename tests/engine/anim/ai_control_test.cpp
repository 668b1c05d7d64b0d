/*
 * Builds a small level with a wall between an animal and its waypoint, then lets the AI component
 * steer the animal there over the navigation mesh. The AI sits on a child object, so switching
 * that child on or off starts or holds the walk without touching the animal.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../physics/physics_fixture.h"
#include "engine/anim/ai_control.h"
#include "engine/anim/animal_controller.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/mesh_collider.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

class AIControlTest : public ::testing::Test, protected test::PhysicsFixture {};

// The horse walks round a wall to its waypoint over the navigation mesh.
TEST_F(AIControlTest, WalksTheAnimalToItsTargetOverTheMesh) {
  SceneObject* level = world.CreateObject("Level");
  level->AddComponent<engine::NavMeshSurface>();
  SceneObject* ground = world.CreateObject("Ground", &level->transform());
  // Both triangles are wound so that their normals point up.
  ground->AddComponent<engine::MeshCollider>()->SetMesh(
      {Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, -10)}, {0, 1, 2, 0, 2, 3});
  SceneObject* wall = world.CreateObject("Wall", &level->transform());
  wall->transform().SetPosition(Vec3(0, 1, 0));
  // Centred at height 1, the wall stands on the ground and covers x from -0.5 to 0.5 and z from -3
  // to 3, right across the straight way.
  wall->AddComponent<engine::BoxCollider>()->SetSize(Vec3(1, 2, 6));
  SceneObject* waypoint = world.CreateObject("Waypoint");
  waypoint->transform().SetPosition(Vec3(5, 0, 0));

  SceneObject* horse = world.CreateObject("Horse");
  horse->transform().SetPosition(Vec3(-5, 0, 0));
  auto* animal = horse->AddComponent<engine::AnimalController>();
  // The stick must not steer, so that movement can come from the AI alone.
  animal->useInput = false;
  SceneObject* brain = world.CreateObject("AI", &horse->transform());
  brain->SetActive(false);
  auto* ai = brain->AddComponent<engine::AIControl>();
  int reached = 0;
  ai->onTargetReached.AddListener([&] { ++reached; });
  ai->SetTarget(waypoint);
  Steps(20);
  EXPECT_NEAR(horse->transform().position().x, -5, 1e-4f);  // idle until the AI is switched on

  brain->SetActive(true);
  float nearestToWall = 100;
  for (int i = 0; i < 750 && !reached; ++i) {
    Steps(1);
    const Vec3 p = horse->transform().position();
    // While the animal is level with the wall's thickness, its smallest distance from the centre
    // line has to exceed 3, the wall's half length; less would mean it went through.
    if (std::abs(p.x) < 0.5f) nearestToWall = std::min(nearestToWall, std::abs(p.z));
  }
  // Extra steps let the animal come to rest and would reveal a second arrival event.
  Steps(10);
  EXPECT_EQ(reached, 1);
  EXPECT_GT(nearestToWall, 3.0f);
  EXPECT_LE(glm::distance(horse->transform().position(), Vec3(5, 0, 0)),
            ai->stoppingDistance + 0.1f);
  EXPECT_EQ(animal->currentState(), engine::AnimalState::Idle);
}

}  // namespace
