/*
 * Ties the game's modules to the engine through two functions that main calls once each.
 * Registration runs before the Application is constructed, and a RegistryError thrown there ends
 * the program with exit code 1. The content checks are added afterwards, to the object the new
 * application owns, and before Run. Nothing is kept here between the two calls.
 */
#include "game_types.h"

#include "core/link_settings_check.h"
#include "core/register_core_game_types.h"
#include "economy/cash.h"
#include "economy/collectable.h"
#include "economy/collectable_controller.h"
#include "economy/pickup_checks.h"
#include "economy/register_economy_types.h"
#include "engine/app/register_engine_types.h"
#include "engine/content/content_checks.h"
#include "engine/content/required_fields_check.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/key_shortcut_check.h"
#include "frontend/character.h"
#include "frontend/level_buttons_check.h"
#include "frontend/main_menu_checks.h"
#include "frontend/main_menue_manager.h"
#include "frontend/register_frontend_types.h"
#include "frontend/ui_manager_main_menue.h"
#include "gameplay/button_command_check.h"
#include "gameplay/character_layout_check.h"
#include "gameplay/game_manager.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/register_path_cutscene_tutorial_types.h"
#include "leaderboard/leader_board.h"
#include "leaderboard/leader_board_check.h"
#include "leaderboard/register_leaderboard_types.h"
#include "levels/level_template_check.h"
#include "levels/register_levels_types.h"
#include "promotion/register_promotion_types.h"
#include "services/register_services_types.h"

// The engine's types go in ahead of the game's. An exception from one call leaves the modules
// after it unregistered.
void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreGameTypes();
  RegisterEconomyTypes();
  RegisterLeaderboardTypes();
  RegisterPromotionTypes();
  RegisterServicesTypes();
  RegisterFrontendTypes();
  RegisterGameplayTypes();
  RegisterPathCutSceneTutorialTypes();
  RegisterLevelsTypes();
}

// Add takes a check tied to no type, while AddFor names the component type it is for. A type may
// have several checks, as GameManager does, and one check may serve several types, as
// CheckPickupTrigger does.
void AddGameContentChecks(engine::ContentChecks& checks) {
  checks.Add(engine::CheckRequiredFields);
  checks.Add(CheckLinkSettings);
  checks.Add(CheckButtonCommands);
  checks.AddFor<engine::KeyShortcut>(engine::CheckKeyShortcutButton);
  checks.AddFor<GameManager>(CheckCharacterLayout);
  checks.AddFor<GameManager>(CheckLevelTemplates);
  checks.AddFor<LeaderBoard>(CheckLeaderBoardField);
  checks.AddFor<MainMenueManager>(CheckCharacterList);
  checks.AddFor<Character>(CheckCharacterModels);
  checks.AddFor<Cash>(CheckPickupTrigger);
  checks.AddFor<Collectable>(CheckPickupTrigger);
  checks.AddFor<CollectableController>(CheckCollectableSet);
  checks.AddFor<UIManagerMainMenue>(CheckMenuControls);
  // These names are plain strings, so the compiler will not notice if one falls out of step with a
  // renamed class.
  checks.Add(
      LevelButtonsCheck({"MainMenueManager", "LevelsParent", "GameManager", "LevelManager"}));
}
