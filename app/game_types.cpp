#include "game_types.h"

#include "core/register_core_game_types.h"
#include "economy/register_economy_types.h"
#include "engine/app/register_engine_types.h"
#include "frontend/register_frontend_types.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/register_path_cutscene_tutorial_types.h"
#include "levels/register_levels_types.h"

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreGameTypes();
  RegisterFrontendTypes();
  RegisterEconomyTypes();
  RegisterGameplayTypes();
  RegisterPathCutSceneTutorialTypes();
  RegisterLevelsTypes();
}
