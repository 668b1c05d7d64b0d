/*
 * Fills the gameplay HUD at start and keeps its cash label and target bar current. Cash lives in
 * SaveDataManager and the target counts in GameManager, so the labels are redrawn from those, not
 * from copies held here. A full bar leads through a delayed routine to the complete screen.
 */
#include "gameplay/ui_manager.h"

#include <cmath>

#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "core/settings_feedback.h"
#include "economy/cash_collection_controll.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "gameplay/game_manager.h"

namespace {
// Cuts the fraction toward zero: 12.9 reads "12", so the label never shows more cash than is held.
std::string Whole(float amount) {
  return std::to_string(static_cast<long long>(std::trunc(amount)));
}
}  // namespace

void UiManager::Initilize() {
  ShowStoredSettings(*music, *sound, *vibration);
  // A currentLevel of 0 shows "2".
  gamePlay.textNextLevel->SetText(std::to_string(GameManager::Instance->currentLevel() + 2));
  if (gamePlay.levelBar) gamePlay.levelBar->SetValue(0);
  ShowCash();
}

void UiManager::ShowCash() {
  gamePlay.textCash->SetText(Whole(SaveDataManager::totalCash()));
}

void UiManager::AddCashUpdate(float value) {
  SaveDataManager::set_totalCash(SaveDataManager::totalCash() + value);
  ShowCash();
}

void UiManager::UpdateCashCountTxt(engine::Vec3, int Price) {
  AddCashUpdate(static_cast<float>(Price));
}

void UiManager::TargetCounter() {
  GameManager& game = *GameManager::Instance;
  ++game.achiveTarget;
  // Both counts are cast first, since integer division would keep the bar at 0 until the last
  // target; 3 of 4 gives 0.75.
  const float ratio = static_cast<float>(game.achiveTarget) / static_cast<float>(game.totalTarget);
  gamePlay.levelBar->SetValue(ratio);
  if (ratio >= 1) {
    gamePlay.confetti->SetActive(true);
    // The confetti has one second before the panel opens.
    StartRoutine(GameComplete(1));
  }
}

engine::Routine UiManager::GameComplete(float delay) {
  co_await engine::Wait::Seconds(delay);
  GlobalAudioPlayer::Play("GameComplete");
  levelComplete.panel->SetActive(true);
  const int reward = GameManager::Instance->LevelReward();
  levelComplete.CashCollectionControll->totalCash = static_cast<float>(reward);
  levelComplete.textCash->SetText(std::to_string(reward));
  // The cash group works out its shares as it becomes active, so it waits, inactive,
  // until its reward is set.
  levelComplete.CashCollectionControll->gameObject().SetActive(true);
}

engine::Routine UiManager::GameOver(float delay) {
  co_await engine::Wait::Seconds(delay);
  levelFailed.panel->SetActive(true);
  GlobalAudioPlayer::Play("GameOver");
}
