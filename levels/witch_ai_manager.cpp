/*
 * Guides the horse along a list of waypoints as a small state machine. Start collects the
 * references and launches a routine that measures the distance to the horse at a fixed interval
 * and passes it to Decide. Decide first acts for the current state and may then pick the next one,
 * which takes effect at the following check. Wave and WalkTo are opposites: each sets the body,
 * the agent and both animation flags, so neither depends on what ran before.
 */
#include "levels/witch_ai_manager.h"

#include <glm/geometric.hpp>

#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/game_manager.h"

namespace {
// Nearer than this, a waypoint counts as reached.
constexpr float kWaypointReached = 1.5f;
// How much farther than `followDistance` the horse must be before she goes back for it,
// and how much nearer before she waits for it again.
constexpr float kFetchMargin = 10;
constexpr float kFetchedMargin = 2;
}  // namespace

// The labels name the fields in the fault a missing agent or animator raises.
void WitchAIManager::Start() {
  GameManager* game = GameManager::Instance.get();
  engine::AnimalController* horse = game ? game->ActiveHorse.get() : nullptr;
  // Without a game manager or an active horse this becomes null, which the test below turns into a
  // warning.
  player.Reset(horse ? &horse->gameObject() : nullptr);
  player.SetLabel("player");
  agent.Reset(gameObject().GetComponent<engine::NavAgent>());
  agent.SetLabel("agent");
  anim.Reset(gameObject().GetComponent<engine::Animator>());
  anim.SetLabel("anim");
  // The routine relies on this test: Decide dereferences player, and GetClosestWaypointIndex reads
  // waypoint 0. A missing agent or animator is not caught here and shows up at first use.
  if (waypoints.empty() || !player) {
    engine::Log::Warning("Waypoints or Player not assigned.");
    return;
  }
  StartRoutine(Behaviour());
}

engine::Routine WitchAIManager::Behaviour() {
  // The loop has no exit of its own, so even a finished route keeps being checked.
  for (;;) {
    Decide(DistanceTo(*player));
    co_await engine::Wait::Seconds(checkInterval);
  }
}

// The gaps between the thresholds keep her from flickering between states. With a followDistance
// of 20, she stops to wait beyond 20, goes back for the horse beyond 30 and waits again once it is
// nearer than 18.
void WitchAIManager::Decide(float d) {
  switch (currentState) {
    case WitchState::WaitingAtStart:
      Wave();
      // Coming within stopDistance sets her off along the path. The fetch branch is closed while
      // the index is 0, so before reaching her first waypoint she waits however far away the horse
      // is.
      if (d < stopDistance)
        currentState = WitchState::FollowPath;
      else if (d > followDistance + kFetchMargin && currentWaypointIndex != 0)
        currentState = WitchState::FollowPlayer;
      break;
    case WitchState::FollowPath:
      if (d > followDistance) {
        currentState = WitchState::WaitingAtStart;
      } else if (currentWaypointIndex < static_cast<int>(waypoints.size())) {
        // The bounds test above must come first, since the index grows past the last waypoint when
        // the route is done.
        const engine::SceneObject& w = *waypoints[currentWaypointIndex];
        WalkTo(w.transform().position());
        Look(w);
        // The next waypoint becomes her destination only at the following check.
        if (DistanceTo(w) < kWaypointReached) ++currentWaypointIndex;
      } else {
        Wave();  // the route is done: she stands there
      }
      break;
    case WitchState::FollowPlayer:
      WalkTo(player->transform().position());
      if (d < followDistance - kFetchedMargin) {
        // The fetch may have taken her off the route, so she resumes from the nearest waypoint,
        // which can lie before or after the one she was heading for.
        currentWaypointIndex = GetClosestWaypointIndex();
        currentState = WitchState::WaitingAtStart;
      }
      break;
    // No transition in this switch leads here or away, so she stays in this state until the field
    // is set from elsewhere.
    case WitchState::StopAndWaving:
      Wave();
      break;
  }
}

// The body is made kinematic and the agent stopped, so that neither physics nor navigation moves
// her while she waves at the horse.
void WitchAIManager::Wave() {
  gameObject().RequiredComponent<engine::Rigidbody>("Rigidbody").SetIsKinematic(true);
  agent->isStopped = true;
  anim->SetBool("Walk", false);
  anim->SetBool("Waving", true);
  Look(*player);
}

// The agent is released before it gets its destination, undoing the stop made by Wave. Calling
// this at each check keeps her heading for a target that moves.
void WitchAIManager::WalkTo(engine::Vec3 point) {
  gameObject().RequiredComponent<engine::Rigidbody>("Rigidbody").SetIsKinematic(false);
  agent->isStopped = false;
  agent->SetDestination(point);
  anim->SetBool("Walk", true);
  anim->SetBool("Waving", false);
}

void WitchAIManager::Look(const engine::SceneObject& at) {
  transform().LookAt(at.transform().position());
}

// Ties keep the earlier waypoint.
int WitchAIManager::GetClosestWaypointIndex() const {
  // Needs at least one waypoint, which Start ensures before the routine can run.
  int closest = 0;
  float best = DistanceTo(*waypoints[0]);
  for (int i = 1; i < static_cast<int>(waypoints.size()); ++i) {
    const float distance = DistanceTo(*waypoints[i]);
    if (distance < best) {
      best = distance;
      closest = i;
    }
  }
  return closest;
}

// This is the straight line between the two positions, height included, and not the length of a
// walkable route.
float WitchAIManager::DistanceTo(const engine::SceneObject& other) const {
  return glm::distance(transform().position(), other.transform().position());
}
