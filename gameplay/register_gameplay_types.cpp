/*
 * Describes the gameplay scene's types to the reflection layer, so that content can name their
 * fields and operations, and connects the economy and leaderboard interfaces to the live
 * controller. RegisterGameplayTypes is the entry point: it sets the locators, then runs the
 * helpers for the level asset, the HUD parts and GameManager. Each helper builds one chain per
 * type, in which Field and Op pair a quoted name with a member pointer. The locators look up the
 * controller only when they are called.
 */
#include "gameplay/register_gameplay_types.h"

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "economy/cash_collection_controll.h"
#include "engine/anim/animal_controller.h"
#include "engine/camera/camera.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/ui_manager.h"
#include "leaderboard/leader_board.h"
#include "services/auto_ad_controller.h"

namespace {
using engine::TypeBuilder;

// The quoted names are plain strings, so renaming a C++ member does not rename what content sees.
void RegisterAssets() {
  // Required takes no name, so it marks the Field just before it. Here that is levelPreb; a new
  // Field put between the two would take the mark away from it.
  TypeBuilder<LevelManager>("LevelManager")
      .Field("IsCutSceneEnableAtStartUp", &LevelManager::IsCutSceneEnableAtStartUp)
      .Field("IsCutSceneEnableAtLevelComplete", &LevelManager::IsCutSceneEnableAtLevelComplete)
      .Field("levelPreb", &LevelManager::levelPreb)
      .Required()
      .Field("totalTarget", &LevelManager::totalTarget)
      .Field("LevelDescription", &LevelManager::LevelDescription);
}

// LevelComplete and LevelFailed are the HUD types here, not the GameManager routines of the same
// names.
void RegisterHud() {
  // The tutorial activates GamePlaypanel with no null check, on step 10 and on the
  // LevelDescriptionPlay command, so it has to be filled.
  TypeBuilder<GamePlay>("GamePlay")
      .Field("GamePlaypanel", &GamePlay::GamePlaypanel)
      .Required()
      .Field("SettingsPanel", &GamePlay::SettingsPanel)
      .Required()
      .Field("FadePanel", &GamePlay::FadePanel)
      .Required()
      .Field("DangerPanel", &GamePlay::DangerPanel)
      .Field("confetti", &GamePlay::confetti)
      .Field("cashTargetPositon", &GamePlay::cashTargetPositon)
      .Field("textCurrentLevel", &GamePlay::textCurrentLevel)
      .Required()
      .Field("textNextLevel", &GamePlay::textNextLevel)
      .Field("textCash", &GamePlay::textCash)
      .Field("levelBar", &GamePlay::levelBar)
      .Field("Joystick", &GamePlay::Joystick)
      .Required()
      .Field("PlayerWalkButton", &GamePlay::PlayerWalkButton)
      .Required()
      .Field("PlayerRunButton", &GamePlay::PlayerRunButton)
      .Required()
      .Field("PlayerJumpButton", &GamePlay::PlayerJumpButton)
      .Field("PathOnButton", &GamePlay::PathOnButton)
      .Required()
      .Field("PathOffButton", &GamePlay::PathOffButton)
      .Required()
      .Field("PlayButton", &GamePlay::PlayButton)
      .Required()
      .Field("MountButton", &GamePlay::MountButton)
      .Field("DismountButton", &GamePlay::DismountButton)
      .Field("PickButton", &GamePlay::PickButton)
      .Field("LaserButton", &GamePlay::LaserButton)
      .Field("RideButton", &GamePlay::RideButton)
      .Field("HandButton", &GamePlay::HandButton)
      .Field("FlyButton", &GamePlay::FlyButton)
      .Field("DoorOpenButton", &GamePlay::DoorOpenButton)
      .Field("SkipCutSceneButton", &GamePlay::SkipCutSceneButton)
      .Required()
      .Field("RockPathButton", &GamePlay::RockPathButton);
  TypeBuilder<LevelPaused>("LevelPaused")
      .Field("PausedPanel", &LevelPaused::PausedPanel)
      .Required();
  // Tutorial step 6 disables the button of NextButton, and step 10 shows the hand that is its
  // child 1, so the object needs that child as well as being filled.
  TypeBuilder<LevelComplete>("LevelComplete")
      .Field("panel", &LevelComplete::panel)
      .Field("CashCollectionControll", &LevelComplete::CashCollectionControll)
      .Field("textCash", &LevelComplete::textCash)
      .Field("NextButton", &LevelComplete::NextButton)
      .Required()
      .Field("HomeButton", &LevelComplete::HomeButton)
      .Field("LeaderBoardLevelCompletedButton", &LevelComplete::LeaderBoardLevelCompletedButton);
  TypeBuilder<LevelFailed>("LevelFailed").Field("panel", &LevelFailed::panel);
  // PlayerDeath activates RespawnPanel with no null check, three seconds after it starts, so the
  // panel has to be filled. AddCashUpdate here is UiManager's own member; the GameManager method
  // of that name is not among the operations below.
  TypeBuilder<UiManager>("UiManager")
      .Field("Environment", &UiManager::Environment)
      .Required()
      .Field("healthBar", &UiManager::healthBar)
      .Field("CMBrain", &UiManager::CMBrain)
      .Field("ThirdPersonMain", &UiManager::ThirdPersonMain)
      .Field("gamePlay", &UiManager::gamePlay)
      .Field("levelPaused", &UiManager::levelPaused)
      .Field("levelComplete", &UiManager::levelComplete)
      .Field("levelFailed", &UiManager::levelFailed)
      .Field("LevelDescriptionPanel", &UiManager::LevelDescriptionPanel)
      .Required()
      .Field("LevelDescriptionText", &UiManager::LevelDescriptionText)
      .Required()
      .Field("RespawnPanel", &UiManager::RespawnPanel)
      .Required()
      .Field("RespawnGiveUpButton", &UiManager::RespawnGiveUpButton)
      .Field("music", &UiManager::music)
      .Required()
      .Field("sound", &UiManager::sound)
      .Required()
      .Field("vibration", &UiManager::vibration)
      .Required()
      .Field("CutSceneStoryPanel", &UiManager::CutSceneStoryPanel)
      .Required()
      .Field("CutSceneStoryText", &UiManager::CutSceneStoryText)
      .Required()
      .Field("PromptMessage", &UiManager::PromptMessage)
      .Field("RateUsPanel", &UiManager::RateUsPanel)
      .Required()
      .Op("AddCashUpdate", &UiManager::AddCashUpdate)
      .Op("TargetCounter", &UiManager::TargetCounter);
}

// Exposes running state as well as configured references. A true IsPathEnable lets the guidance
// line show, and while IsPlayerDead is true PlayerHealthSliderChange starts no PlayerDeath, even
// at health 0.
void RegisterGameManager() {
  // The LevelManager field is the vector of rows, not the asset class of that name. It needs at
  // least one row: LevelComplete caps progress at the row count minus one, so 3 rows cap it at 2
  // and an empty table at -1. Link, like Required, marks the Field before it. LevelCompleteBtn
  // takes no argument and starts LevelComplete with a wait of 0, while the LevelComplete operation
  // needs the wait passed in.
  TypeBuilder<GameManager>("GameManager")
      .Field("DirectionalLight", &GameManager::DirectionalLight)
      .Field("gameSettings", &GameManager::gameSettings)
      .Field("IsPathEnable", &GameManager::IsPathEnable)
      .Field("leaderBoard", &GameManager::leaderBoard)
      .Field("audioManager", &GameManager::audioManager)
      .Field("uiManager", &GameManager::uiManager)
      .Required()
      .Field("cutSceneManager", &GameManager::cutSceneManager)
      .Field("tutorialGamePlay", &GameManager::tutorialGamePlay)
      .Required()
      .Field("LevelManager", &GameManager::LevelManager)
      .Required()
      .Field("AllPlayers", &GameManager::AllPlayers)
      .Required()
      .Field("totalTarget", &GameManager::totalTarget)
      .Field("achiveTarget", &GameManager::achiveTarget)
      .Field("ActivePlayer", &GameManager::ActivePlayer)
      .Field("ActiveHorse", &GameManager::ActiveHorse)
      .Field("RespawnState", &GameManager::RespawnState)
      .Field("IsPlayerDead", &GameManager::IsPlayerDead)
      .Field("CurrentInstantiatedLevel", &GameManager::CurrentInstantiatedLevel)
      .Field("RespawnPoint", &GameManager::RespawnPoint)
      .Field("MainPlayerCamera", &GameManager::MainPlayerCamera)
      .Required()
      .Field("autoAdController", &GameManager::autoAdController)
      .Field("StorePageLink", &GameManager::StorePageLink)
      .Link()
      .Field("PrivacyPolicyLink", &GameManager::PrivacyPolicyLink)
      .Link()
      .Field("MoreGamesLink", &GameManager::MoreGamesLink)
      .Link()
      .Op("ButtonsClicked", &GameManager::ButtonsClicked)
      .Op("SpawnPlayer", &GameManager::SpawnPlayer)
      .Op("ShowFadePanel", &GameManager::ShowFadePanel)
      .Op("OpenLink", &GameManager::OpenLink)
      .Op("SetMusic", &GameManager::SetMusic)
      .Op("SetSound", &GameManager::SetSound)
      .Op("SetVibration", &GameManager::SetVibration)
      .Op("PlaySound", &GameManager::PlaySound)
      .Op("PlayVibration", &GameManager::PlayVibration)
      .Op("RestartAnimation", &GameManager::RestartAnimation)
      .Op("ShowLeaderBoardDuringGamePlay", &GameManager::ShowLeaderBoardDuringGamePlay)
      .Op("ShowLeaderBoardAtLevelComplete", &GameManager::ShowLeaderBoardAtLevelComplete)
      .Op("LevelCompleteBtn", &GameManager::LevelCompleteBtn)
      .Op("LevelComplete", &GameManager::LevelComplete)
      .Op("LevelFailed", &GameManager::LevelFailed)
      .Op("FindTargetPath", &GameManager::FindTargetPath)
      .Op("SpawnAfterDestroy", &GameManager::SpawnAfterDestroy)
      .Op("PlayerHealthSliderChange", &GameManager::PlayerHealthSliderChange);
}
}  // namespace

// Has to run before other code asks these interfaces for their host or content names these types.
void RegisterGameplayTypes() {
  // The economy and the leaderboard reach the level's HUD through the scene's controller.
  CashHud::SetLocator([]() -> CashHud* { return GameManager::Instance.get(); });
  // The lambda reads Instance at each call, so a controller replaced later is found without
  // setting the locator again. Returning the pointer converts it to the CollectableHost base; a
  // null pointer stays null.
  CollectableHost::SetLocator([]() -> CollectableHost* { return GameManager::Instance.get(); });
  LeaderBoardHost::SetLocator([]() -> LeaderBoardHost* { return GameManager::Instance.get(); });
  RegisterAssets();
  RegisterHud();
  RegisterGameManager();
}
