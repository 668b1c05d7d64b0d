#include "leaderboard/leader_board_ui_positions.h"

#include "engine/scene/transform.h"

void LeaderBoardUIPositions::Initialize() {
  const engine::Transform& inner = LeaderBoardInnerPanel->transform();
  for (int i = 0; i < inner.childCount(); ++i) {
    engine::Transform* row = inner.GetChild(i);
    PlayersUIPosition.emplace_back(&row->gameObject());
    PlayersUIYAxis.push_back(row->localPosition().y);
  }
}
