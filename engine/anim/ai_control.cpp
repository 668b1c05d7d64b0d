/*
 * Steers an AnimalController along a navigation path without moving it directly: FixedUpdate
 * checks the distance to the target, lets Plan renew the route when needed, and hands the
 * direction to NextPoint's result to SetMoveDirection. SetTarget and OnEnable clear planned_ and
 * arrived_, so either one leads to a fresh route and lets the arrival event fire again.
 */
#include "engine/anim/ai_control.h"

#include <glm/geometric.hpp>

#include "engine/anim/animal_controller.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// A corner counts as passed this close (horizontally).
constexpr float kCornerReach = 0.3f;

float FlatDistance(const Vec3& a, const Vec3& b) {
  return glm::length(Vec3(a.x - b.x, 0.0f, a.z - b.z));
}
}  // namespace

void AIControl::SetTarget(Ref<SceneObject> newTarget) {
  target = std::move(newTarget);
  planned_ = false;
  arrived_ = false;
}

void AIControl::Awake() {
  if (animal) return;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* found = t->gameObject().GetComponent<AnimalController>()) {
      animal.Reset(found);
      return;
    }
}

void AIControl::OnEnable() {
  planned_ = false;
  arrived_ = false;
}

void AIControl::OnDisable() {
  // A steer holds until it is cleared, so without this the animal would keep walking in the last
  // direction.
  if (AnimalController* a = animal.get()) a->ClearMoveDirection();
}

void AIControl::Plan(const Vec3& from, const Vec3& to) {
  onMesh_ = NavMesh::CalculatePath(from, to, path_);
  nextCorner_ = 1;  // corner 0 is where the animal stands
  plannedFor_ = to;
  planned_ = true;
}

Vec3 AIControl::NextPoint(const Vec3& from) {
  if (!onMesh_) return plannedFor_;
  // The last corner is never skipped: of three corners, index 1 is passed within 0.3, while index
  // 2 stays the aim until arrival.
  while (nextCorner_ + 1 < path_.corners.size() &&
         FlatDistance(from, path_.corners[nextCorner_]) < kCornerReach)
    ++nextCorner_;
  return nextCorner_ < path_.corners.size() ? path_.corners[nextCorner_] : plannedFor_;
}

void AIControl::FixedUpdate() {
  AnimalController* a = animal.get();
  SceneObject* goal = target.get();
  if (!a || !goal) return;
  const Vec3 from = a->transform().position();
  const Vec3 to = goal->transform().position();
  if (FlatDistance(from, to) <= stoppingDistance) {
    // A zero steer, unlike ClearMoveDirection, still keeps the movement input shut out.
    a->SetMoveDirection(Vec3(0.0f));
    if (!arrived_) {
      // Raised before the event, so a handler that calls SetTarget can clear it for the new
      // target.
      arrived_ = true;
      onTargetReached.Invoke();
    }
    return;
  }
  arrived_ = false;
  // A failed search also counts as planned, so it is not repeated every step but waits until the
  // target has moved far enough. Height counts in this distance, unlike in the arrival test.
  if (!planned_ || glm::distance(to, plannedFor_) > replanDistance) Plan(from, to);
  const Vec3 toward = NextPoint(from) - from;
  const Vec3 flat(toward.x, 0.0f, toward.z);
  // A vector of almost no length cannot be normalized, so it becomes a stop.
  a->SetMoveDirection(glm::dot(flat, flat) > 1e-8f ? glm::normalize(flat) : Vec3(0.0f));
}

}  // namespace engine
