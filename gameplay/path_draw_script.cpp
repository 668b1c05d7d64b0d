/*
 * Keeps a line laid over the navigation route from the rider to this object. OnEnable finds the
 * line first, since drawing dereferences it. Initialize waits, takes the start point and starts
 * DrawPathDirection, which passes each route it finds to DrawRoute.
 */
#include "gameplay/path_draw_script.h"

#include "engine/anim/animal_controller.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/line_renderer.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_controller.h"

namespace {
// The rider's path start, or nothing while the rider carries no PlayerController.
engine::Ref<engine::SceneObject> StartPointOf(const engine::AnimalController& rider) {
  const auto* controller = rider.gameObject().GetComponent<PlayerController>();
  return controller ? controller->PathDirectionStartPos : engine::Ref<engine::SceneObject>();
}
}  // namespace

void PathDrawScript::OnEnable() {
  engine::Transform* line = transform().GetChild(0);
  lineRenderer = line ? line->gameObject().GetComponent<engine::LineRenderer>() : nullptr;
}

engine::Routine PathDrawScript::Initialize(float delay) {
  co_await engine::Wait::Seconds(delay);
  PathDirectionStartPos = StartPointOf(*GameManager::Instance->ActivePlayer);
  StartRoutine(DrawPathDirection());
}

// One query a frame, into a path kept for the life of this routine.
engine::Routine PathDrawScript::DrawPathDirection() {
  engine::NavMeshPath route;
  for (;;) {
    GameManager& game = *GameManager::Instance;
    // A rider without a PlayerController leaves the start point null, so the lookup repeats each
    // pass until it yields one.
    if (!PathDirectionStartPos && game.ActivePlayer)
      PathDirectionStartPos = StartPointOf(*game.ActivePlayer);
    // With no start point or no route, the line keeps its last points and visibility.
    if (PathDirectionStartPos &&
        engine::NavMesh::CalculatePath(PathDirectionStartPos->transform().position(),
                                       transform().position(), route))
      DrawRoute(route.corners, game.IsPathEnable);
    co_await engine::Wait::Frame();
  }
}

void PathDrawScript::DrawRoute(const std::vector<engine::Vec3>& corners, bool shown) {
  engine::LineRenderer& line = *lineRenderer;
  // The count goes first so that each index below exists; it also drops points of a longer earlier
  // route.
  line.SetPositionCount(static_cast<int>(corners.size()));
  for (size_t i = 0; i < corners.size(); ++i)
    line.SetPosition(static_cast<int>(i), corners[i] + engine::Vec3(0, PathHeightOffset, 0));
  engine::SceneObject& object = line.gameObject();
  if (object.activeSelf() != shown) object.SetActive(shown);
}
