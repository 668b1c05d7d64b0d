#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"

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
  // Starts row `row` gliding to `height`. The ranking glides every row every frame:
  // what shows is the newest glide's first step, taken from where the one before it
  // got to in the same frame, so only a row's last three glides can matter.
  engine::TweenHandle GlideRow(size_t row, float height, float seconds);

 private:
  std::vector<std::array<engine::TweenHandle, 3>> glides_;  // by row, oldest first
};
