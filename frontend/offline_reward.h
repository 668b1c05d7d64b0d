#pragma once
// The welcome-back reward: each start of the main menu turns the whole minutes since
// the stored moment into cash (1000 per 3600 minutes) and, when any time has passed,
// shows the welcome-back panel with the amount. Collecting plays the cash-fly group,
// which credits it. The stored moment moves to now whenever the panel is shown and
// when the application quits. While the tutorial leads through the shop the check
// leaves the screen to it and the time away waits.
#include <cstdint>
#include <string>

#include "core/packed_date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}
class CashCollectionControll;

// The reward for `minutes` away: 1000 cash per 3600 minutes, truncated; nothing for
// none. Absences beyond the longest one the 32-bit reckoning holds (about four years)
// earn what that one earns.
int OfflineRewardCash(int minutes);

class OfflineReward : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::SceneObject> panelMenu;
  engine::Ref<engine::Text> textCash;
  engine::Ref<::CashCollectionControll> cashCollectionControll;
  float delay = 0.5f;
  // The moment of the latest check, as local ticks.
  PackedDateTime currentDate;

  // The stored moment as the decimal text of a packed date-time; the current moment
  // while nothing is stored.
  std::string OfflineTimer() const;
  void set_OfflineTimer(std::string value);

  void Start() override { WelcomeBack(); }
  void OnApplicationQuit() override;

  void CollectOfflineReward();
  void openMenuPanel();

 private:
  void WelcomeBack();
  // Whole minutes from the stored moment to `currentDate`; 0 for a stored text that is
  // not a moment.
  int MinutesAway() const;
  void StoreNow();
};
