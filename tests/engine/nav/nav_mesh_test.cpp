/*
 * Tests path, nearest-point and agent behaviour on one small level built afresh for each test. The
 * queries are static and name no surface, so they depend on the one that SetUp adds to the world;
 * no test calls Build first. Paths and walked steps are both held against the same wall-crossing
 * check.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/world.h"

namespace {
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::SceneObject;
using engine::Vec3;

// A 20 m square of ground with a wall across the middle (x = 0, z from -3 to 3), and a
// separate patch of ground off to the east that nothing connects to.
class NavMeshTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* level = world.CreateObject("Level");

  void SetUp() override {
    level->AddComponent<engine::NavMeshSurface>();
    Ground("Ground", Vec3(0), 10);
    // Spans x from 30 to 40, which leaves a 20 m gap to the main ground's edge at x = 10.
    Ground("Island", Vec3(35, 0, 0), 5);
    SceneObject* wall = world.CreateObject("Wall", &level->transform());
    wall->transform().SetPosition(Vec3(0, 1, 0));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vec3(1, 2, 6));
  }

  void Ground(const char* name, Vec3 centre, float half) {
    SceneObject* o = world.CreateObject(name, &level->transform());
    o->transform().SetPosition(centre);
    o->AddComponent<engine::MeshCollider>()->SetMesh(
        {Vec3(-half, 0, -half), Vec3(-half, 0, half), Vec3(half, 0, half), Vec3(half, 0, -half)},
        {0, 1, 2, 0, 2, 3});
  }

  // Finds where the segment meets the plane x = 0 and whether that z lies within the wall. From
  // (-2, 0, 2) to (2, 0, 6), t is 0.5 and z is 4, so it passes clear. The sign test first also
  // keeps the division from being by zero.
  static bool CrossesWall(const Vec3& a, const Vec3& b) {
    if ((a.x < 0) == (b.x < 0)) return false;
    const float t = a.x / (a.x - b.x);
    return std::abs(a.z + (b.z - a.z) * t) < 3.0f;
  }
};

TEST_F(NavMeshTest, PathGoesAroundTheWallThroughItsCorners) {
  NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(5, 0, 0), path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // A straight line would have two corners, its ends; going round needs at least one more.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(glm::distance(path.corners.front(), Vec3(-5, 0, 0)), 0, 0.3f);
  EXPECT_NEAR(glm::distance(path.corners.back(), Vec3(5, 0, 0)), 0, 0.3f);
  bool aroundTheEnd = false;
  for (size_t i = 0; i + 1 < path.corners.size(); ++i) {
    EXPECT_FALSE(CrossesWall(path.corners[i], path.corners[i + 1])) << "segment " << i;
    aroundTheEnd |= std::abs(path.corners[i].z) > 3.4f;
  }
  EXPECT_TRUE(aroundTheEnd);
  // The straight line is 10 m. Turning at (0, 0, 3.4) makes two legs of about 6.05 m, just over
  // 12.
  EXPECT_GT(path.Length(), 12.0f);
}

TEST_F(NavMeshTest, QueriesOffTheMeshFailAndUnreachableEndsArePartial) {
  NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(-5, 0, 5), path));
  // The path still holds the corners of the query above, so this shows that a failed query clears
  // them.
  EXPECT_FALSE(engine::NavMesh::CalculatePath(Vec3(0, 0, 100), Vec3(5, 0, 0), path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_FALSE(engine::NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(0, 0, 100), path));

  ASSERT_TRUE(engine::NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(35, 0, 0), path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  // A partial path still returns true, but it has to end on the main ground.
  EXPECT_LT(path.corners.back().x, 10.0f);
}

// The same point asked again, with another reach, or between other points, gets the
// answer it got the first time.
TEST_F(NavMeshTest, RepeatedNearestPointQueriesAnswerAlike) {
  // The first point is 3 m above the ground, so a reach of 1 misses it and 4 finds it; the last is
  // 90 m past the edge.
  const Vec3 above(2, 3, 2), elsewhere(-4, 0.5f, 6), far(0, 0, 100);
  Vec3 hit(0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(engine::NavMesh::SamplePosition(above, hit, 1));
    ASSERT_TRUE(engine::NavMesh::SamplePosition(above, hit, 4));
    EXPECT_NEAR(glm::distance(hit, Vec3(2, 0, 2)), 0, 0.3f);
    ASSERT_TRUE(engine::NavMesh::SamplePosition(elsewhere, hit, 1));
    EXPECT_NEAR(glm::distance(hit, Vec3(-4, 0, 6)), 0, 0.3f);
    EXPECT_FALSE(engine::NavMesh::SamplePosition(far, hit, 4));
  }
}

TEST_F(NavMeshTest, AnAgentWalksToItsDestinationWithoutCuttingThroughTheWall) {
  SceneObject* walker = world.CreateObject("Walker");
  walker->transform().SetPosition(Vec3(-5, 0, 0));
  auto* agent = walker->AddComponent<engine::NavAgent>();
  ASSERT_TRUE(agent->SetDestination(Vec3(5, 0, 0)));
  Vec3 last = walker->transform().position();
  // 300 frames are 5 s, in which the agent must cover the 12 m or so round the wall at its default
  // speed.
  for (int frame = 0; frame < 300 && agent->hasPath(); ++frame) {
    world.Step(1.0f / 60);
    const Vec3 now = walker->transform().position();
    EXPECT_FALSE(CrossesWall(last, now)) << "frame " << frame;
    EXPECT_LE(glm::distance(last, now), agent->speed / 60 + 1e-3f);
    last = now;
  }
  // Tells arrival from running out of frames; the position checks then rule out a path dropped on
  // the way.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(last.x, 5, 0.05f);
  EXPECT_NEAR(last.z, 0, 0.05f);
}

}  // namespace
