// The race leaderboard's panels, and what the board reads of the scene.
#include "core/game_settings.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "leaderboard/leader_board.h"

LeaderBoard* GameManager::SceneLeaderBoard() {
  return leaderBoard.get();
}

const GameSettings& GameManager::LeaderBoardSettings() {
  return *gameSettings;
}

engine::SceneObject& GameManager::LeaderBoardButton() {
  return *uiManager->levelComplete.LeaderBoardLevelCompletedButton;
}

// Hiding the play panel leaves its ranking running, so it is current when shown again.
void GameManager::ShowLeaderBoardDuringGamePlay(bool IsShow) {
  if (!gameSettings->IsLeaderBoardEnableDuringGamePlay) return;
  leaderBoard->LeaderBoardGamePlayPanel->gameObject().SetActive(IsShow);
}

// The finish sequence plays for a hide too; it belongs to the controller, so it runs
// on whether or not the panel is shown.
void GameManager::ShowLeaderBoardAtLevelComplete(bool IsShow) {
  if (!gameSettings->IsLeaderBoardEnableAtLevelComplete) return;
  StartRoutine(leaderBoard->ShowGameFinishRank());
  leaderBoard->LeaderBoardLevelCompletePanel->gameObject().SetActive(IsShow);
}
