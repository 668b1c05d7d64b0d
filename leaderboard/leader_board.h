#pragma once
// The race leaderboard of the gameplay scene: a fixed field of racers whose simulated
// scores grow during play, ranked every frame on the small play panel and shown row by
// row on the level-complete panel. Reached as GameManager.Instance.leaderBoard.
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "leaderboard/leader_board_ui_positions.h"

class GameSettings;
class LeaderBoardPlayer;

class LeaderBoard : public engine::Component {
 public:
  // One row per rank position (row 0 first place): rank, name, score, player id.
  using Table = std::vector<std::vector<std::string>>;
  static constexpr int kColumns = 4;
  // The name of the player's own racer.
  static constexpr const char* kOwnRacer = "YOU";

  bool IsInitialized = false;
  // The racers, re-ordered in place by every ranking: first to last after one.
  std::vector<engine::Ref<engine::SceneObject>> AllPlayers;
  Table AllInfo = Table(4, std::vector<std::string>(kColumns));
  engine::Ref<LeaderBoardUIPositions> LeaderBoardGamePlayPanel;
  engine::Ref<LeaderBoardUIPositions> LeaderBoardLevelCompletePanel;

  void Start() override;
  void Update() override;

  // The level's set-up, from the gameplay scene's start: captures the wanted panels.
  void Initiallize();
  // Sorts the racers by score, highest first (ties keep their order), and rewrites
  // the table.
  const Table& CalculateRanking();
  const Table& StoreInformation();
  void ShowGamePlayRank();
  // The row-by-row finish sequence, unstarted: one frame, then 0.2 s a rank.
  engine::Routine ShowGameFinishRank();
  void RaceFinish();
  void RaceRestart();
  void RaceContinue();

 private:
  static const GameSettings& Settings();
  LeaderBoardPlayer& Racer(size_t index) const;
  void DropBrokenRacers();
  void Capture(LeaderBoardUIPositions& panel) const;
  // Shows table row `rank` on its racer's row of `panel` and glides that row to the
  // rank's slot; a racer without a row or slot there is left off.
  void ShowRank(LeaderBoardUIPositions& panel, size_t rank, bool linear);
};
