/*
 * Start schedules the placement and hooks the opening prompt to the HUD's play button; winning and
 * losing differ only in the outcome they hand to the shared EndLevel.
 */
#include "levels/practice_level_manager.h"

#include "engine/scene/scene_object.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/level_steps.h"

void PracticeLevelManager::Start() {
  level_steps::SchedulePlacement(*this);
  level_steps::OnClick(*this, *level_steps::Hud().gamePlay.PlayButton, [this] { PlayText(); });
}

void PracticeLevelManager::SetPlayerSpawnPosition() {
  if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
  // The rider's start mark becomes the respawn point only after placement succeeds; an attempt
  // that fails leaves the previous point in force.
  GameManager::Instance->RespawnPoint = PlayerPos->transform().position();
}

void PracticeLevelManager::PlayText() {
  level_steps::Prompt(*this, "Ride to the glowing meadow!");
}

void PracticeLevelManager::LevelComplete() {
  EndLevel(level_steps::Outcome::Complete);
}
void PracticeLevelManager::LevelFail() {
  EndLevel(level_steps::Outcome::Failed);
}

// Both ends stop the player's controls and hide the path before the cut scene.
void PracticeLevelManager::EndLevel(level_steps::Outcome outcome) {
  level_steps::Hud().gamePlay.Joystick->SetActive(false);
  level_steps::HidePath();
  level_steps::EndLevel(*this, outcome, 0);
}
