/*
 * Moves the agent along a planned list of corners. SetDestination plans at once, and wantsPath_
 * stays set if that fails so that Update can try again. Update then walks from nextCorner_ onward
 * and calls ResetPath on arrival, which ends the planning too.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/base/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/turning.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool NavAgent::SetDestination(Vec3 target) {
  destination_ = target;
  wantsPath_ = true;
  return Plan();
}

bool NavAgent::Plan() {
  hasPath_ = NavMesh::CalculatePath(transform().position(), destination_, path_);
  nextCorner_ = 1;  // corner 0 is where the agent stands
  return hasPath_;
}

void NavAgent::Warp(Vec3 position) {
  transform().SetPosition(position);
  ResetPath();
}

void NavAgent::ResetPath() {
  path_.Clear();
  hasPath_ = false;
  wantsPath_ = false;
}

float NavAgent::remainingDistance() const {
  if (!hasPath_) return 0;
  float left = 0;
  Vec3 from = transform().position();
  for (size_t i = nextCorner_; i < path_.corners.size(); ++i) {
    left += glm::distance(from, path_.corners[i]);
    from = path_.corners[i];
  }
  return left;
}

// A destination set before the mesh existed (from content, say) is planned as soon as
// a route can be found.
void NavAgent::Update() {
  if (isStopped || !wantsPath_ || (!hasPath_ && !Plan())) return;
  const float dt = Time::deltaTime();
  // The step ends at the stopping distance: speed 3.5 and dt 0.1 allow 0.35, but with 1.2 left and
  // a stoppingDistance of 1 it is 0.2.
  float step = std::min(speed * dt, std::max(remainingDistance() - stoppingDistance, 0.0f));
  Vec3 position = transform().position();
  Vec3 heading(0.0f);
  while (step > 0 && nextCorner_ < path_.corners.size()) {
    const Vec3 toCorner = path_.corners[nextCorner_] - position;
    const float distance = glm::length(toCorner);
    if (distance > 1e-6f) heading = toCorner / distance;
    if (distance <= step) {
      position = path_.corners[nextCorner_++];
      // What is left of the step goes into the next leg: 0.35 with a corner 0.1 away leaves 0.25
      // to walk beyond it.
      step -= distance;
    } else {
      position += heading * step;
      step = 0;
    }
  }
  transform().SetPosition(position);
  if (updateRotation)
    transform().SetRotation(TurnTowards(transform().rotation(), heading, angularSpeed * dt));
  // Measured from the position just set, so it has to follow SetPosition. The small slack absorbs
  // rounding that could leave the agent just short.
  if (remainingDistance() <= stoppingDistance + 1e-4f) ResetPath();
}

}  // namespace engine
