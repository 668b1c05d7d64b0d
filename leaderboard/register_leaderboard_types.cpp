/*
 * Binds three leaderboard classes to the names that content uses for them. Each TypeBuilder chain
 * pairs a string with a member pointer, so renaming a C++ member leaves the registered name as it
 * was, and changing a string changes what content has to say. Required() takes no name and marks
 * the Field call just before it, so the order within a chain matters.
 */
#include "leaderboard/register_leaderboard_types.h"

#include "engine/reflect/type_builder.h"
#include "leaderboard/leader_board.h"
#include "leaderboard/leader_board_player.h"
#include "leaderboard/leader_board_ui_positions.h"

void RegisterLeaderboardTypes() {
  using engine::TypeBuilder;
  TypeBuilder<LeaderBoardPlayer>("LeaderBoardPlayer")
      .Field("Name", &LeaderBoardPlayer::Name)
      .Field("PlayerId", &LeaderBoardPlayer::PlayerId)
      .Field("Score", &LeaderBoardPlayer::Score)
      .Op("CalculateScore", &LeaderBoardPlayer::CalculateScore);
  TypeBuilder<LeaderBoardUIPositions>("LeaderBoardUIPositions")
      .Field("LeaderBoardInnerPanel", &LeaderBoardUIPositions::LeaderBoardInnerPanel)
      .Required()
      .Field("PlayersUIPosition", &LeaderBoardUIPositions::PlayersUIPosition)
      .Field("PlayersUIYAxis", &LeaderBoardUIPositions::PlayersUIYAxis)
      .Op("Initialize", &LeaderBoardUIPositions::Initialize);
  // AllPlayers and the two panels are marked required; IsInitialized and AllInfo are not. A field
  // inserted between one of them and its Required() would take over the mark.
  TypeBuilder<LeaderBoard>("LeaderBoard")
      .Field("IsInitialized", &LeaderBoard::IsInitialized)
      .Field("AllPlayers", &LeaderBoard::AllPlayers)
      .Required()
      .Field("AllInfo", &LeaderBoard::AllInfo)
      .Field("LeaderBoardGamePlayPanel", &LeaderBoard::LeaderBoardGamePlayPanel)
      .Required()
      .Field("LeaderBoardLevelCompletePanel", &LeaderBoard::LeaderBoardLevelCompletePanel)
      .Required()
      .Op("Initiallize", &LeaderBoard::Initiallize)
      .Op("ShowGamePlayRank", &LeaderBoard::ShowGamePlayRank)
      .Op("ShowGameFinishRank", &LeaderBoard::ShowGameFinishRank)
      .Op("RaceFinish", &LeaderBoard::RaceFinish)
      .Op("RaceRestart", &LeaderBoard::RaceRestart)
      .Op("RaceContinue", &LeaderBoard::RaceContinue);
}
