/*
 * Checks how the guide line to a destination follows the navigation route round an obstacle. The
 * path is switched on by a button command, by setting IsPathEnable or by starting FindTargetPath;
 * frames are then stepped and the line's points compared with a route computed afresh between the
 * same two objects. Visibility and the point list are checked separately, because a hidden line
 * still has its route updated.
 */
#include "gameplay/path_draw_script.h"

#include <gtest/gtest.h>

#include "engine/anim/animal_controller.h"
#include "engine/base/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/line_renderer.h"
#include "gameplay/move_path_texture.h"
#include "gameplay/player_controller.h"
#include "gameplay_scene.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// A 20 m square of ground with a wall across the middle: the rider on the west side,
// the destination on the east side, so the route turns round an end of the wall.
class PathTest : public test::GameplayScene {
 protected:
  SceneObject* start = nullptr;
  SceneObject* destination = nullptr;
  engine::LineRenderer* line = nullptr;

  PathTest() {
    SceneObject* ground = Object("Ground");
    ground->AddComponent<engine::NavMeshSurface>();
    Object("Floor", ground)
        ->AddComponent<engine::MeshCollider>()
        ->SetMesh({Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, -10)},
                  {0, 1, 2, 0, 2, 3});
    // The wall covers x -0.5 to 0.5 and z -3 to 3, while the ground reaches z -10 to 10, so both
    // ends leave room to pass.
    SceneObject* wall = Object("Wall", ground);
    wall->transform().SetPosition(Vec3(0, 1, 0));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vec3(1, 2, 6));

    engine::AnimalController& rider = *game->ActivePlayer;
    rider.transform().parent()->SetPosition(Vec3(-5, 0, 0));
    start = Object("PathStart", &rider.gameObject());
    start->transform().SetLocalPosition(Vec3(0, 0.5f, 0));
    rider.gameObject().GetComponent<PlayerController>()->PathDirectionStartPos = start;

    // Built inactive and switched on last, so the line child is already in place when
    // PathDrawScript first becomes active. The line itself stays inactive until something shows
    // it.
    destination = Object("Destination", nullptr, false);
    destination->transform().SetPosition(Vec3(5, 0, 0));
    line = Object("Line", destination, false)->AddComponent<engine::LineRenderer>();
    destination->AddComponent<PathDrawScript>();
    destination->SetActive(true);
  }

  // The route the line should show now, lifted by the path's height offset.
  std::vector<Vec3> ExpectedLine() const {
    // Computed from where both objects stand at the call, so a test that moves one must step a
    // frame before comparing.
    engine::NavMeshPath route;
    EXPECT_TRUE(engine::NavMesh::CalculatePath(start->transform().position(),
                                               destination->transform().position(), route));
    for (Vec3& corner : route.corners) corner.y += 0.01f;
    return route.corners;
  }
  bool lineShown() const { return line->gameObject().activeSelf(); }
};

TEST_F(PathTest, PathOnDrawsTheRouteAFrameAfterItsDelay) {
  game->ButtonsClicked("PathOn");
  Frames(6);  // 0.1 s
  EXPECT_FALSE(lineShown());
  EXPECT_EQ(line->positionCount(), 0);
  Frames(1);
  EXPECT_TRUE(lineShown());
  const std::vector<Vec3> expected = ExpectedLine();
  // A straight route has only two corners, start and end; a third proves that it bends round the
  // wall.
  EXPECT_GE(expected.size(), 3u);
  EXPECT_EQ(line->positions, expected);
}

TEST_F(PathTest, PathOffHidesTheLineNextFrameWhileTheRouteKeepsFollowing) {
  game->ButtonsClicked("PathOn");
  Frames(7);
  game->ButtonsClicked("PathOff");
  EXPECT_TRUE(lineShown());
  Frames(1);
  EXPECT_FALSE(lineShown());

  // Moved while the line is hidden: the points must still follow, so that showing it again does
  // not reveal an old route.
  destination->transform().SetPosition(Vec3(5, 0, 6));
  Frames(1);
  EXPECT_EQ(line->positions, ExpectedLine());
  game->IsPathEnable = true;  // as a level may set it, without the buttons
  Frames(1);
  EXPECT_TRUE(lineShown());
}

TEST_F(PathTest, WithThePathOffOrNoDestinationNothingIsDrawn) {
  game->StartRoutine(game->FindTargetPath(0));
  Frames(10);
  EXPECT_FALSE(lineShown());
  EXPECT_EQ(line->positionCount(), 0);

  destination->SetActive(false);
  game->ButtonsClicked("PathOn");
  Frames(10);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(PathTest, TheLineTextureScrollsWithGameTime) {
  auto* scroll = line->gameObject().AddComponent<MovePathTexture>();
  // Nothing turns the path on in this test, so the line is activated by hand to let the scroll
  // component run.
  line->gameObject().SetActive(true);
  Frames(60);
  EXPECT_EQ(scroll->rend.get(), line);
  const float offset = static_cast<float>(engine::Time::time()) * -0.5f;
  EXPECT_FLOAT_EQ(line->material().GetTextureOffset("_MainTex").x, offset);
  EXPECT_FLOAT_EQ(line->material().GetTextureOffset("_MainTex").y, 0);
}

}  // namespace
