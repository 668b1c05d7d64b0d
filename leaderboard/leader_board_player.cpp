#include "leaderboard/leader_board_player.h"

#include "core/game_settings.h"
#include "engine/base/random.h"
#include "leaderboard/leader_board.h"
#include "leaderboard/leader_board_host.h"

void LeaderBoardPlayer::Start() {
  InvokeRepeating("CalculateScore", 5, 3);
}

// The scores grow while either board is wanted; the play panel's only once the board
// has been set up for the level.
void LeaderBoardPlayer::CalculateScore() {
  LeaderBoardHost* host = LeaderBoardHost::current();
  if (!host) return;
  const GameSettings& settings = host->LeaderBoardSettings();
  const LeaderBoard* board = host->SceneLeaderBoard();
  const bool boardReady = board && board->IsInitialized;
  if ((boardReady && settings.IsLeaderBoardEnableDuringGamePlay) ||
      settings.IsLeaderBoardEnableAtLevelComplete)
    Score += engine::Random::Range(0, 5);
}
