#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

// One leaderboard panel: its rows (the direct children of LeaderBoardInnerPanel, one
// per racer, indexed by PlayerId) and the resting height of each rank slot, which is
// the height the row at the same child index was authored at.
class LeaderBoardUIPositions : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LeaderBoardInnerPanel;
  std::vector<engine::Ref<engine::SceneObject>> PlayersUIPosition;
  std::vector<float> PlayersUIYAxis;

  // Appends the rows and their local heights; the lists are not cleared first.
  void Initialize();
};
