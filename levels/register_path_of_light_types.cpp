/*
 * Exposes the Path of Light script's fields and operations to content under fixed names.
 */
#include "levels/register_path_of_light_types.h"

#include "engine/reflect/type_builder.h"
#include "levels/pathof_light_manager.h"

void RegisterPathOfLightTypes() {
  using M = PathofLightManager;
  // The seven scene references are Required. Player and Horse are not, since placement assigns
  // them. Start resets an authored isChecked to false but keeps an authored isMount, which
  // therefore affects the first choice of path goal.
  engine::TypeBuilder<M>("PathofLightManager")
      .Field("PlayerPos", &M::PlayerPos)
      .Required()
      .Field("HorsePos", &M::HorsePos)
      .Required()
      .Field("DestinationTarget", &M::DestinationTarget)
      .Required()
      .Field("LevelStartPath", &M::LevelStartPath)
      .Required()
      .Field("LevelFailedPoint", &M::LevelFailedPoint)
      .Required()
      .Field("LevelCompletePoint", &M::LevelCompletePoint)
      .Required()
      .Field("Waypoint", &M::Waypoint)
      .Required()
      .Field("Player", &M::Player)
      .Field("Horse", &M::Horse)
      .Field("isChecked", &M::isChecked)
      .Field("isMount", &M::isMount)
      .Op("SetPlayerSpawnPosition", &M::SetPlayerSpawnPosition)
      .Op("PlayText", &M::PlayText)
      .Op("SetPath", &M::SetPath)
      .Op("MountChecked", &M::MountChecked)
      .Op("CollideChecked", &M::CollideChecked)
      .Op("LevelComplete", &M::LevelComplete)
      .Op("LevelFail", &M::LevelFail);
}
