#include "frontend/offline_reward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/cash_collection_controll.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/platform/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "frontend/tutorial_main_menu.h"

namespace {
constexpr const char* kKey = "OfflineTimer";
constexpr int kCashPerPeriod = 1000;
constexpr int kPeriodMinutes = 3600;
// The most minutes whose product with the cash per period fits a 32-bit int.
constexpr int kLongestAbsence = std::numeric_limits<int>::max() / kCashPerPeriod;
constexpr double kTicksPerMinute = 60.0 * PackedDateTime::kTicksPerSecond;

// Ignores the moment it is given, so both dates are unpacked with the current UTC offset.
int OffsetAt(double) {
  return engine::WallClock::UtcOffsetMinutes();
}

int64_t NowPacked() {
  return PackedDateTime::PackLocal(engine::WallClock::UnixSeconds());
}
}  // namespace

int OfflineRewardCash(int minutes) {
  if (minutes <= 0) return 0;
  // Multiplying first keeps short absences: 90 minutes give 90000 / 3600 = 25, where dividing
  // first would give 0. The cap keeps the product within an int.
  return std::min(minutes, kLongestAbsence) * kCashPerPeriod / kPeriodMinutes;
}

std::string OfflineReward::OfflineTimer() const {
  engine::PrefStore& store = engine::PrefStore::Get();
  // With nothing stored the gap is about zero, so a first start earns nothing.
  return store.HasKey(kKey) ? store.GetString(kKey) : std::to_string(NowPacked());
}

void OfflineReward::set_OfflineTimer(std::string value) {
  engine::PrefStore::Get().SetString(kKey, value);
}

void OfflineReward::StoreNow() {
  set_OfflineTimer(std::to_string(NowPacked()));
}

int OfflineReward::MinutesAway() const {
  const std::string stored = OfflineTimer();
  const std::optional<int64_t> packed = PackedDateTime::Parse(stored);
  if (!packed) {
    engine::Log::Warning("OfflineTimer holds '" + stored +
                         "', not a stored moment: no time away counted");
    return 0;
  }
  const PackedDateTime then = PackedDateTime::Unpack(*packed, OffsetAt);
  // Under a full minute truncates to 0, and a clock set back gives a negative count; WelcomeBack
  // shows the menu for both.
  const double minutes = static_cast<double>(currentDate.ticks - then.ticks) / kTicksPerMinute;
  // Beyond the 32-bit range the absence is as long as the reckoning holds.
  return static_cast<int>(std::clamp(std::trunc(minutes), double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

void OfflineReward::WelcomeBack() {
  currentDate = PackedDateTime::Unpack(NowPacked(), OffsetAt);
  // While the tutorial leads through the shop, neither the welcome-back panel nor the
  // home screen may take touches over it. The stored moment stays, so the time away is
  // paid at the next start of the menu.
  const bool held = TutorialMainMenu::IsLeadingThroughTheShop();
  const int minutes = held ? 0 : MinutesAway();
  const int reward = OfflineRewardCash(minutes);
  if (minutes <= 0) {
    panel->SetActive(false);
    if (!held) panelMenu->SetActive(true);
  } else {
    panel->SetActive(true);
    StoreNow();
  }
  cashCollectionControll->totalCash = static_cast<float>(reward);
  textCash->SetText(std::to_string(reward));
}

void OfflineReward::OnApplicationQuit() {
  StoreNow();
}

void OfflineReward::CollectOfflineReward() {
  cashCollectionControll->gameObject().SetActive(true);
  // The method is named by text, so renaming it means changing this string too.
  Invoke("openMenuPanel", delay);
}

void OfflineReward::openMenuPanel() {
  panel->SetActive(false);
  panelMenu->SetActive(true);
}
