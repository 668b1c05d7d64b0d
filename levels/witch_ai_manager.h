#pragma once
// A witch who leads the player along a route of waypoints. She waits and waves until
// the horse comes close, walks from waypoint to waypoint while it keeps up, stops and
// waves whenever it falls behind, and walks back for it when it is far away, then
// waits again at the waypoint nearest to her. She decides every `checkInterval`
// seconds of game time for as long as she exists; her object carries the navigation
// agent she walks with, an animator with the bools "Walk" and "Waving", and a rigid
// body.
#include <vector>

#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

enum class WitchState { WaitingAtStart = 0, FollowPath = 1, FollowPlayer = 2, StopAndWaving = 3 };

class WitchAIManager : public engine::Component {
 public:
  // The route, in walking order.
  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  // Metres: beyond it she stops leading and waits; under `stopDistance` a waiting
  // witch starts leading.
  float followDistance = 10;
  float stopDistance = 3;
  float checkInterval = 0.5f;
  // The horse, and her own agent and animator, taken on her first frame.
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Animator> anim;
  // The waypoint she walks to; the number of waypoints once the route is done.
  int currentWaypointIndex = 0;
  // Another component may set it (StopAndWaving holds her where she is).
  WitchState currentState = WitchState::WaitingAtStart;

  void Start() override;

 private:
  engine::Routine Behaviour();
  // One decision, by the state, with the horse `distance` metres away.
  void Decide(float distance);
  void Wave();
  void WalkTo(engine::Vec3 point);
  void Look(const engine::SceneObject& at);
  int GetClosestWaypointIndex() const;
  float DistanceTo(const engine::SceneObject& other) const;
};
