// The HUD's commands and the rewards they grant.
#include <map>

#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "core/settings_feedback.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/toggle.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/path_draw_script.h"
#include "gameplay/rock_path_level.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/ui_manager.h"

namespace {
// Scene indices given to LoadScene: Home loads the first, Restart and Next both load the second.
constexpr int kMainMenuScene = 1;
constexpr int kGameplayScene = 2;

void Show(const ObjectRef& object, bool shown) {
  object->SetActive(shown);
}
void Load(int scene) {
  engine::SceneManager::Get().LoadScene(scene);
}
// The command name doubles as the reward name. The true is needed because GiveRewards returns at
// once on false.
void Reward(GameManager& gm, const std::string& reward) {
  gm.GiveRewards(reward, true);
}
}  // namespace

// The command table, compared exactly; a command outside it only gets the button
// sound and vibration. The content check reads it too, so a button bound to a command
// the handler does not know is an authoring fault.
const GameManager::CommandTable& GameManager::Commands() {
  // Built on the first call and shared afterwards by ButtonsClicked and KnowsCommand, so the
  // commands that run and those the check accepts come from one list.
  static const CommandTable commands = {
      {"LevelDescriptionPlay",
       [](GameManager& gm, const std::string&) {
         // While the tutorial is not completed the play panel stays as it is; only the description
         // closes.
         if (gm.tutorialGamePlay->IsGameTutorialCompleted())
           Show(gm.uiManager->gamePlay.GamePlaypanel, true);
         Show(gm.uiManager->LevelDescriptionPanel, false);
         // Has no effect when the settings turn the leaderboard off during play.
         gm.ShowLeaderBoardDuringGamePlay(true);
       }},
      {"RewardCoins", Reward},
      {"RewardCoins200", Reward},
      {"RespawnPlayer", Reward},
      {"CreatAutoPathOnRocks", Reward},
      {"Home", [](GameManager&, const std::string&) { Load(kMainMenuScene); }},
      {"Restart", [](GameManager&, const std::string&) { Load(kGameplayScene); }},
      {"Next", [](GameManager&, const std::string&) { Load(kGameplayScene); }},
      {"Resume",
       [](GameManager& gm, const std::string&) {
         // Undoes the zero time scale set by GamePause, so scaled time runs again.
         engine::Time::SetTimeScale(1);
         Show(gm.uiManager->levelPaused.PausedPanel, false);
       }},
      {"GamePause",
       [](GameManager& gm, const std::string&) {
         // Scaled time stands still until Resume. Restarting from the pause also recovers, since
         // GameManager::Initilize sets the scale to 1.
         engine::Time::SetTimeScale(0);
         Show(gm.uiManager->levelPaused.PausedPanel, true);
       }},
      {"Settings", [](GameManager& gm,
                      const std::string&) { Show(gm.uiManager->gamePlay.SettingsPanel, true); }},
      {"BackFromSettings",
       [](GameManager& gm, const std::string&) {
         Show(gm.uiManager->gamePlay.SettingsPanel, false);
       }},
      {"RateUs",
       [](GameManager& gm, const std::string&) { Show(gm.uiManager->RateUsPanel, true); }},
      {"RateHere", [](GameManager&, const std::string&) {}},
      {"RateOnStore", [](GameManager& gm, const std::string&) { gm.OpenLink(gm.StorePageLink); }},
      {"PrivacyPolicy",
       [](GameManager& gm, const std::string&) { gm.OpenLink(gm.PrivacyPolicyLink); }},
      {"MoreGames", [](GameManager& gm, const std::string&) { gm.OpenLink(gm.MoreGamesLink); }},
      {"CloseRateUsPanel",
       [](GameManager& gm, const std::string&) { Show(gm.uiManager->RateUsPanel, false); }},
      {"Music", [](GameManager& gm, const std::string&) { gm.SetMusic(); }},
      {"Sound", [](GameManager& gm, const std::string&) { gm.SetSound(); }},
      {"Vibration", [](GameManager& gm, const std::string&) { gm.SetVibration(); }},
      {"CloseRespawnPanel",
       [](GameManager& gm, const std::string&) { Show(gm.uiManager->RespawnPanel, false); }},
      {"PlayerWalk",
       [](GameManager& gm, const std::string&) {
         // The button on show offers the other gait: after PlayerWalk the run button is visible,
         // after PlayerRun the walk button.
         Show(gm.uiManager->gamePlay.PlayerRunButton, true);
         Show(gm.uiManager->gamePlay.PlayerWalkButton, false);
       }},
      {"PlayerRun",
       [](GameManager& gm, const std::string&) {
         Show(gm.uiManager->gamePlay.PlayerRunButton, false);
         Show(gm.uiManager->gamePlay.PlayerWalkButton, true);
       }},
      {"PlayerAttack", [](GameManager&, const std::string&) {}},
      {"Sitting", [](GameManager& gm, const std::string&) { gm.SetHorseSitting(true); }},
      {"Stand", [](GameManager& gm, const std::string&) { gm.SetHorseSitting(false); }},
      {"PathOn",
       [](GameManager& gm, const std::string&) {
         Show(gm.uiManager->gamePlay.PathOnButton, false);
         Show(gm.uiManager->gamePlay.PathOffButton, true);
         // The flag has to be set for the routine below, which reads it after its 0.1 second wait
         // and gives up if it is false.
         gm.IsPathEnable = true;
         gm.StartRoutine(gm.FindTargetPath(0.1f));
       }},
      {"PathOff",
       [](GameManager& gm, const std::string&) {
         Show(gm.uiManager->gamePlay.PathOnButton, true);
         Show(gm.uiManager->gamePlay.PathOffButton, false);
         // Also cancels a path request still waiting: PathOff pressed within 0.1 seconds of PathOn
         // means that request draws nothing.
         gm.IsPathEnable = false;
       }},
      {"ShowLeaderBoardAtLevelComplete",
       [](GameManager& gm, const std::string&) { gm.ShowLeaderBoardAtLevelComplete(true); }},
      {"HideLeaderBoardAtLevelComplete",
       [](GameManager& gm, const std::string&) { gm.ShowLeaderBoardAtLevelComplete(false); }},
      {"SkipCutScene",
       [](GameManager& gm, const std::string&) {
         // CurrentCutSceneIndex is the index last given to EnableCutScene, so with a
         // level-complete scene running this ends scene 1.
         CutSceneManager& cuts = *gm.cutSceneManager;
         gm.StartRoutine(cuts.DisableCutScene(cuts.CurrentCutSceneIndex));
       }},
  };
  return commands;
}

// Reads only the static table and needs no running game, which lets the content check call it.
bool GameManager::KnowsCommand(const std::string& argu) {
  return Commands().contains(argu);
}

// The command runs before the feedback, so a press on the Sound or Vibration toggle has stored its
// new value by the time the sound and vibration are requested. An unknown command skips straight
// to the feedback.
void GameManager::ButtonsClicked(std::string argu) {
  if (auto command = Commands().find(argu); command != Commands().end())
    command->second(*this, argu);
  PlaySound("Button");
  PlayVibration();
}

void GameManager::SetHorseSitting(bool sitting) {
  // Without a rider there is no character to pose, so the command does nothing more.
  if (!ActivePlayer) return;
  // Rider and horse are siblings under the character's root, the horse being child 1. This lookup
  // serves the log line; the animator below is reached through ActiveHorse.
  engine::Transform* horse = ActivePlayer->transform().parent()->GetChild(1);
  engine::Log::Info(horse->gameObject().Path());
  ActiveHorse->gameObject().GetComponent<engine::Animator>()->SetBool("Sitting", sitting);
}

// Grants the named reward only when IsItemPurchased is true. Names are compared exactly, and one
// that matches no branch changes nothing.
void GameManager::GiveRewards(std::string reward, bool IsItemPurchased) {
  if (!IsItemPurchased) return;
  if (reward == "RewardCoins200") {
    // Adds 200 through the HUD's cash update before the prompt is started.
    uiManager->AddCashUpdate(200);
    StartRoutine(ShowPrompt("COINS REWARDED", false, true, 0));
  } else if (reward == "RespawnPlayer") {
    // Both routines are started here and neither waits for the other. SpawnAfterDestroy moves the
    // existing rider to RespawnPoint and does not create a new one; with no rider it logs a
    // warning and stops, but the prompt is still started.
    StartRoutine(SpawnAfterDestroy());
    StartRoutine(ShowPrompt("PLAYER RESPAWN", false, true, 5));
  } else if (reward == "CreatAutoPathOnRocks") {
    // Only the stream level offers the command; elsewhere there is nothing to bridge.
    if (auto* level = gameObject().world().FindObjectOfType<RockPathLevel>()) level->CreatePath();
  }
}

void GameManager::OpenLink(std::string url) {
  engine::Url::Open(url);
}

void GameManager::SetMusic() {
  // The toggle's present state is stored, not the opposite of the stored value, so repeating the
  // command without a change to the toggle saves the same setting again.
  SaveDataManager::set_music(uiManager->music->isOn);
}
void GameManager::SetSound() {
  SaveDataManager::set_sound(uiManager->sound->isOn);
}
void GameManager::SetVibration() {
  SaveDataManager::set_vibration(uiManager->vibration->isOn);
}

void GameManager::PlaySound(std::string name) {
  GlobalAudioPlayer::Play(name);
}

void GameManager::PlayVibration() {
  VibrateIfEnabled();
}

void GameManager::RestartAnimation(std::string value) {
  engine::Tweens::Restart(value);
}

// Asks the scene's path drawer for a new path after the delay. A scene without a PathDrawScript is
// left as it is.
engine::Routine GameManager::FindTargetPath(float delay) {
  co_await engine::Wait::Seconds(delay);
  // Tested after the wait, not before it, because the path may have been switched off in the
  // meantime.
  if (!IsPathEnable) co_return;
  if (auto* path = gameObject().world().FindObjectOfType<PathDrawScript>())
    StartRoutine(path->Initialize(0));
}
