#include "gameplay/game_manager.h"

#include <algorithm>

#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/content/instantiate.h"
#include "engine/platform/haptics.h"
#include "engine/platform/pref_store.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/ui_manager.h"
#include "leaderboard/leader_board.h"

namespace {
engine::PrefStore& Store() {
  return engine::PrefStore::Get();
}
}  // namespace

int GameManager::currentLevel() const {
  const int stored = Store().GetInt("currentLevel", 0);
  const int rows = static_cast<int>(LevelManager.size());
  return rows > 0 ? stored % rows : stored;  // an empty table is an authoring fault
}
void GameManager::set_currentLevel(int value) {
  Store().SetInt("currentLevel", value);
}
int GameManager::chestPercentage() const {
  return Store().GetInt("chestPercentage", 0);
}
void GameManager::set_chestPercentage(int value) {
  Store().SetInt("chestPercentage", value);
}
int GameManager::offlineReward() const {
  return Store().GetInt("HealthPlayer", 0);
}
void GameManager::set_offlineReward(int value) {
  Store().SetInt("HealthPlayer", value);
}
int GameManager::PowerPlayer() const {
  return Store().GetInt("PowerPlayer", 0);
}
void GameManager::set_PowerPlayer(int value) {
  Store().SetInt("PowerPlayer", value);
}

void GameManager::Awake() {
  Instance = this;
  SaveDataManager::PayCashOwed();
  Initilize();
}

void GameManager::UpdateCashCountTxt(engine::Vec3 from, int price) {
  uiManager->UpdateCashCountTxt(from, price);
}

void GameManager::AddCashUpdate(float value) {
  uiManager->AddCashUpdate(value);
}

engine::Ref<engine::SceneObject> GameManager::cashTarget() {
  return uiManager->gamePlay.cashTargetPositon;
}

void GameManager::Start() {
  GlobalAudioPlayer::PlayMusic("Music");
}

// The level first, so its components exist before the character does.
void GameManager::Initilize() {
  engine::Time::SetTimeScale(1);
  engine::Haptics::Initialize();
  ShowFadePanel(true);
  const int level = SaveDataManager::CurrentLevel;
  const ::LevelManager& row = *LevelManager.at(level);
  totalTarget = row.totalTarget;
  CurrentInstantiatedLevel = engine::Instantiate(row.levelPreb);
  SpawnPlayer(SaveDataManager::SelectedCharacterIndex);
  uiManager->LevelDescriptionText->SetText(row.LevelDescription);
  cutSceneManager = gameObject().world().FindObjectOfType<CutSceneManager>();
  if (row.IsCutSceneEnableAtStartUp) {
    if (cutSceneManager) StartRoutine(ShowCutScene(0, 0));
  } else {
    uiManager->LevelDescriptionPanel->SetActive(true);
  }
  if (leaderBoard)
    leaderBoard->Initiallize();
  else
    engine::Log::Error(gameObject().Path() +
                       ": GameManager.leaderBoard is not set; no race this level");
  uiManager->gamePlay.textCurrentLevel->SetText("Level : " + std::to_string(level + 1));
}

// The character template puts the rider at child 0, the horse at child 1 and the
// camera rig at child 2. A second
// spawn replaces the whole character at the current rider's pose, so neither a stray
// horse nor an empty rider is left behind.
void GameManager::SpawnPlayer(int index) {
  const engine::Template& source = AllPlayers.at(std::max(index, 0));
  engine::SceneObject* character = nullptr;
  if (!ActivePlayer) {
    character = engine::Instantiate(source);
  } else {
    engine::Transform& current = ActivePlayer->transform();
    character = engine::Instantiate(source, current.position(), current.rotation());
    DestroyCharacter();
  }
  spawnedCharacter_ = character;
  ActivePlayer = ControllerOfChild(*character, 0);
  ActiveHorse = ControllerOfChild(*character, 1);
  // The character brings its own third-person rig (child 2), which the HUD's levels
  // adjust; the HUD is part of the scene and cannot name it beforehand.
  if (engine::Transform* rig = character->transform().GetChild(2); rig && uiManager)
    uiManager->ThirdPersonMain = &rig->gameObject();
  IsPlayerDead = false;
  ActivePlayer->overrideStartState = RespawnState;
}

engine::AnimalController* GameManager::ControllerOfChild(engine::SceneObject& character,
                                                         int child) {
  engine::Transform* slot = character.transform().GetChild(child);
  return slot ? slot->gameObject().GetComponent<engine::AnimalController>() : nullptr;
}

// The rider or horse may have been re-parented by the level, and a rider the scene
// provided has no spawned instance, so each part goes on its own.
void GameManager::DestroyCharacter() {
  engine::World& world = gameObject().world();
  if (ActivePlayer) world.Destroy(&ActivePlayer->gameObject());
  if (ActiveHorse) world.Destroy(&ActiveHorse->gameObject());
  if (spawnedCharacter_) world.Destroy(spawnedCharacter_.get());
}

engine::Routine GameManager::SpawnAfterDestroy() {
  if (!ActivePlayer) {
    engine::Log::Warning("No Active Player found to respawn!");
    co_return;
  }
  ActivePlayer->transform().SetPositionAndRotation(RespawnPoint, engine::Identity());
  co_await engine::Wait::Frame();
  ActivePlayer->ActivateState(engine::AnimalState::Idle);
  ActivePlayer->SetEnabled(false);
  co_await engine::Wait::Seconds(0.1f);
  ActivePlayer->SetEnabled(true);
  IsPlayerDead = false;
  uiManager->Environment->SetActive(false);
  co_await engine::Wait::Seconds(0.5f);
  uiManager->RespawnPanel->SetActive(false);
}

void GameManager::ShowFadePanel(bool IsShow) {
  uiManager->gamePlay.FadePanel->SetActive(false);
  uiManager->gamePlay.FadePanel->SetActive(IsShow);
}

engine::Routine GameManager::ShowCutScene(int index, float delay) {
  co_await engine::Wait::Seconds(delay);
  if (cutSceneManager) StartRoutine(cutSceneManager->EnableCutScene(index));
}
