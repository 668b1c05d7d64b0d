// The level's two outcomes and the rider's death.
#include <algorithm>
#include <string>

#include "core/save_data_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/stats.h"
#include "engine/base/log.h"
#include "gameplay/game_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/ui_manager.h"

engine::Routine GameManager::LevelComplete(float Waite) {
  co_await engine::Wait::Seconds(Waite);
  StartRoutine(uiManager->GameComplete(0));
  // Winning the newest unlocked level unlocks the next one. The level after the last
  // is 0 whatever the stored progress says: progress kept from a longer table must not
  // send the next load past the end of this one.
  {
    // The unlocked level, a tutorial completed by this win and the win's reward (owed
    // until the complete screen's coins land) are stored together.
    SaveDataManager::Transaction completion;
    SaveDataManager::set_cashOwed(static_cast<float>(LevelReward()));
    const int current = SaveDataManager::CurrentLevel;
    const int completed = SaveDataManager::TotalCompletedLevels();
    const int rows = static_cast<int>(LevelManager.size());
    if (current == completed)
      SaveDataManager::set_TotalCompletedLevels(std::min(completed + 1, rows - 1));
    SaveDataManager::CurrentLevel = current + 1 < rows ? current + 1 : 0;
    if (!tutorialGamePlay->IsGameTutorialCompleted()) {
      if (SaveDataManager::TutorialCurrentStep == 5)
        tutorialGamePlay->ActivateStep(6);
      else if (SaveDataManager::TutorialCurrentStep == 10)
        tutorialGamePlay->ActivateStep(11);
    }
  }
  PlaySound("GameComplete");
}

int GameManager::LevelReward() const {
  return currentLevel() * 10 + 100;
}

engine::Routine GameManager::LevelFailed(float Waite) {
  co_await engine::Wait::Seconds(Waite);
  StartRoutine(uiManager->GameOver(0));
  PlaySound("LevelFailed");
}

bool GameManager::IsCutSceneEnableAtLevelComplete() const {
  const int current = SaveDataManager::CurrentLevel;
  if (current < 0 || current >= static_cast<int>(LevelManager.size())) {
    engine::Log::Error("GameManager.LevelManager has no row " + std::to_string(current));
    return false;
  }
  return LevelManager[current]->IsCutSceneEnableAtLevelComplete;
}

void GameManager::LevelCompleteBtn() {
  StartRoutine(LevelComplete(0));
}

void GameManager::PlayerHealthSliderChange() {
  engine::Log::Info("Health decrease");
  const float health = ActivePlayer->gameObject().GetComponent<engine::Stats>()->Value("Health");
  if (health == 0 && !IsPlayerDead) StartRoutine(PlayerDeath());
}

engine::Routine GameManager::PlayerDeath() {
  IsPlayerDead = true;
  engine::Log::Info("player dead");
  co_await engine::Wait::Seconds(3);
  uiManager->RespawnPanel->SetActive(true);
}
