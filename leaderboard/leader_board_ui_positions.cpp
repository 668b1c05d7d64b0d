/*
 * Records a panel's rows and slot heights in child order, then moves rows between those heights.
 * Initialize must run before GlideRow, which indexes the recorded rows unchecked.
 */
#include "leaderboard/leader_board_ui_positions.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

void LeaderBoardUIPositions::Initialize() {
  const engine::Transform& inner = LeaderBoardInnerPanel->transform();
  for (int i = 0; i < inner.childCount(); ++i) {
    engine::Transform* row = inner.GetChild(i);
    PlayersUIPosition.emplace_back(&row->gameObject());
    PlayersUIYAxis.push_back(row->localPosition().y);
  }
}

engine::TweenHandle LeaderBoardUIPositions::GlideRow(size_t row, float height, float seconds) {
  if (glides_.size() < PlayersUIPosition.size()) glides_.resize(PlayersUIPosition.size());
  engine::Transform& t = PlayersUIPosition[row]->transform();
  std::array<engine::TweenHandle, 3>& glides = glides_[row];
  glides.front().Kill();
  // With glides A, B, C, the killed A rotates to the back, giving B, C, A, and the new glide then
  // overwrites it.
  std::rotate(glides.begin(), glides.begin() + 1, glides.end());
  const engine::Vec3 at = t.localPosition();
  glides.back() = engine::Tweens::LocalMove(t, engine::Vec3(at.x, height, at.z), seconds);
  return glides.back();
}
