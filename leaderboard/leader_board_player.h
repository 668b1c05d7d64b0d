#pragma once
#include <string>

#include "engine/scene/component.h"

// One racer of the leaderboard: the name its rows show, the row it owns in each panel
// (PlayerId) and its simulated score, which grows by 0 to 4 every 3 s from 5 s after
// its first frame.
class LeaderBoardPlayer : public engine::Component {
 public:
  std::string Name;
  int PlayerId = 0;
  int Score = 0;

  void Start() override;
  void CalculateScore();
};
