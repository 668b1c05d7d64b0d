#pragma once
#include "core/host_locator.h"

namespace engine {
class SceneObject;
}
class GameSettings;
class LeaderBoard;

// What the race leaderboard needs of the gameplay scene's controller: the scene's
// board, the feature switches and the level-complete panel's leaderboard button. The
// gameplay registers how to find it; elsewhere (the main menu) there is none.
class LeaderBoardHost : public HostLocator<LeaderBoardHost> {
 public:
  // The live host; a MissingReference when the scene has none.
  static LeaderBoardHost& Get();

  // The scene's board, or null when the controller names none.
  virtual LeaderBoard* SceneLeaderBoard() = 0;
  virtual const GameSettings& LeaderBoardSettings() = 0;
  virtual engine::SceneObject& LeaderBoardButton() = 0;

 protected:
  ~LeaderBoardHost() = default;
};
