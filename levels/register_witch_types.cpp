/*
 * Publishes the witch level's script and the witch's guide behaviour to content. The level script
 * is a long list of required scene references followed by its operations. The guide is mostly
 * tunable numbers, plus an enum that gives its states names. The public function at the end
 * registers the two in turn.
 */
#include "levels/register_witch_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_builder.h"
#include "levels/witch_ai_manager.h"
#include "levels/witch_trick_manager.h"

namespace {
// The value is the pause between two decisions of the guide, so at the upper limit she would react
// once an hour.
std::string IntervalFault(float seconds) {
  return engine::RangeFault(seconds, 0.0, 3600.0, "s");
}
// The index picks a waypoint while it is below their number; there is none below 0.
std::string WaypointIndexFault(int index) {
  // The upper limit is not tied to the length of the waypoint list. An index at or past the end is
  // a valid state: in FollowPath it means the route is done, and she stands and waves.
  return engine::RangeFault(index, 0.0, 1e6, "");
}

// Each field of this chain is marked required, so a level that carries this script has to supply
// them all. A new optional field must leave out the Required call.
void RegisterWitchTrickManager() {
  engine::TypeBuilder<WitchTrickManager>("WitchTrickManager")
      .Field("InRoomCamera", &WitchTrickManager::InRoomCamera)
      .Required()
      .Field("InRoomPosition", &WitchTrickManager::InRoomPosition)
      .Required()
      .Field("Canvas", &WitchTrickManager::Canvas)
      .Required()
      .Field("LevelObjects", &WitchTrickManager::LevelObjects)
      .Required()
      .Field("Apple", &WitchTrickManager::Apple)
      .Required()
      .Field("PlayerPos", &WitchTrickManager::PlayerPos)
      .Required()
      .Field("HorsePos", &WitchTrickManager::HorsePos)
      .Required()
      .Field("DoorAnimation", &WitchTrickManager::DoorAnimation)
      .Required()
      .Field("DoorCollider", &WitchTrickManager::DoorCollider)
      .Required()
      .Field("Witch1", &WitchTrickManager::Witch1)
      .Required()
      .Field("Witch2", &WitchTrickManager::Witch2)
      .Required()
      .Field("CryingAnimation", &WitchTrickManager::CryingAnimation)
      .Required()
      .Op("SetPlayerSpawnPosition", &WitchTrickManager::SetPlayerSpawnPosition)
      .Op("DoorBtn", &WitchTrickManager::DoorBtn)
      .Op("InRoomCollide", &WitchTrickManager::InRoomCollide)
      .Op("LevelComplete", &WitchTrickManager::LevelComplete)
      .Op("LevelFail", &WitchTrickManager::LevelFail)
      .Op("FallLevelFailed", &WitchTrickManager::FallLevelFailed);
}

void RegisterWitchAIManager() {
  // The enum is registered ahead of the component whose currentState field has this type. A state
  // added to WitchState needs an entry here to have a name in content.
  engine::RegisterEnum<WitchState>("WitchState", {{"WaitingAtStart", WitchState::WaitingAtStart},
                                                  {"FollowPath", WitchState::FollowPath},
                                                  {"FollowPlayer", WitchState::FollowPlayer},
                                                  {"StopAndWaving", WitchState::StopAndWaving}});
  // Nothing here is required. Start looks up player, agent and anim itself, replacing authored
  // values, and an empty waypoints list leads to a logged warning and an idle witch. The starting
  // state and waypoint index can be authored, so she may begin partway along her route.
  engine::TypeBuilder<WitchAIManager>("WitchAIManager")
      .Field("waypoints", &WitchAIManager::waypoints)
      .CheckedField("followDistance", &WitchAIManager::followDistance, engine::LengthFault)
      .CheckedField("stopDistance", &WitchAIManager::stopDistance, engine::LengthFault)
      .CheckedField("checkInterval", &WitchAIManager::checkInterval, IntervalFault)
      .Field("player", &WitchAIManager::player)
      .Field("agent", &WitchAIManager::agent)
      .Field("anim", &WitchAIManager::anim)
      .CheckedField("currentWaypointIndex", &WitchAIManager::currentWaypointIndex,
                    WaypointIndexFault)
      .Field("currentState", &WitchAIManager::currentState);
}
}  // namespace

void RegisterWitchTypes() {
  RegisterWitchTrickManager();
  RegisterWitchAIManager();
}
