/*
 * Registers the practice level's script directly, then calls one function for each further group
 * of level types.
 */
#include "levels/register_levels_types.h"

#include "engine/reflect/type_builder.h"
#include "levels/practice_level_manager.h"
#include "levels/register_broken_starlight_types.h"
#include "levels/register_path_of_light_types.h"
#include "levels/register_scene_props.h"
#include "levels/register_stream_types.h"
#include "levels/register_whispering_types.h"
#include "levels/register_witch_types.h"

void RegisterLevelsTypes() {
  // DestinationTarget may be unset as far as registration goes, but CheckLevelTemplates still
  // reports a template where it names no object carrying PathDrawScript.
  engine::TypeBuilder<PracticeLevelManager>("PracticeLevelManager")
      .Field("PlayerPos", &PracticeLevelManager::PlayerPos)
      .Required()
      .Field("HorsePos", &PracticeLevelManager::HorsePos)
      .Required()
      .Field("DestinationTarget", &PracticeLevelManager::DestinationTarget)
      .Op("SetPlayerSpawnPosition", &PracticeLevelManager::SetPlayerSpawnPosition)
      .Op("PlayText", &PracticeLevelManager::PlayText)
      .Op("LevelComplete", &PracticeLevelManager::LevelComplete)
      .Op("LevelFail", &PracticeLevelManager::LevelFail);
  // The template check finds scripts through the registry, so a script left unregistered would not
  // be counted there.
  RegisterBrokenStarlightTypes();
  RegisterScenePropTypes();
  RegisterStreamTypes();
  RegisterWitchTypes();
  RegisterPathOfLightTypes();
  RegisterWhisperingTypes();
}
