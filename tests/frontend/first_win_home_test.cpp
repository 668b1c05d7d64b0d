// Home from a new player's first win, where the menu's tutorial takes over at step 6,
// and the rewards on the way: played headless from the first scene with taps, the stick
// and waits on the shipped content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packed_date_time.h"
#include "new_player_first_level.h"
#include "scenario.h"
#include "temp_dir.h"

namespace {
using nlohmann::json;
using test::ObjectAt;
using test::ShownInHierarchy;

constexpr const char* kClock = "2026-03-01T10:00:00Z";
constexpr double kClockUnix = 1772359200;  // kClock as seconds since 1970
const std::string kShop = "/Canvas/CharacterSelectionPanel";

json Stored(const json& dump, const char* key) {
  return dump["store"].contains(key) ? dump["store"][key]["value"] : json();
}
int Step(const json& dump) {
  return dump["statics"]["SaveDataManager.TutorialCurrentStep"].get<int>();
}
std::string StoredMoment(double unixSeconds) {
  return std::to_string(PackedDateTime::PackLocal(unixSeconds));
}

// Without a stored moment the menu the first win leads to finds no time away; with the
// moment stored as the session starts and an hour put on the clock during the first
// level, it finds an hour.
class StrayTapsAtStep6 : public ::testing::TestWithParam<bool> {};

TEST_P(StrayTapsAtStep6, DoNothingWhileTheTutorialHoldsTheShop) {
  const bool away = GetParam();
  std::vector<std::string> args = {"--scene", "0", "--clock", kClock};
  if (away) args.insert(args.end(), {"--pref", "OfflineTimer=string:" + StoredMoment(kClockUnix)});
  const auto run = test::RunScenario(test::NewPlayerFirstLevel() + (away ? "clock +3600\n" : "") +
                                         test::ScenarioText("menu_tutorial_stray_taps.txt"),
                                     args);
  ASSERT_EQ(run.status, 0) << run.output;
  const json menu = run.Dump("menu.json");
  EXPECT_FALSE(ShownInHierarchy(menu, "/Canvas/WelcomeBackPanel"));

  const json shop = run.Dump("shop.json");
  EXPECT_EQ(Step(shop), 6);
  EXPECT_TRUE(ShownInHierarchy(shop, kShop));
  EXPECT_FALSE(ShownInHierarchy(shop, "/Canvas/MainMenuePanel"));
  EXPECT_FALSE(ShownInHierarchy(shop, "/Canvas/WelcomeBackPanel"))
      << "the welcome-back reward waits";

  const json strayed = run.Dump("strayed.json");
  ASSERT_EQ(strayed["scenes"][0]["name"], "main_menu") << "PLAY left the tutorial";
  EXPECT_EQ(Step(strayed), 6);
  EXPECT_TRUE(ShownInHierarchy(strayed, kShop));
  for (const char* hidden : {"/Canvas/MainMenuePanel", "/Canvas/WelcomeBackPanel",
                             "/Canvas/SettingsPanel", "/Canvas/LoadingPanel"})
    EXPECT_FALSE(ShownInHierarchy(strayed, hidden)) << hidden;
  EXPECT_EQ(Stored(strayed, "totalCash"), Stored(shop, "totalCash")) << "no reward was taken";
  EXPECT_EQ(Stored(strayed, "OfflineTimer"), Stored(menu, "OfflineTimer"))
      << "the time away is still owed";

  EXPECT_EQ(Step(run.Dump("next.json")), 7) << "the control the hand points at goes on";
}

INSTANTIATE_TEST_SUITE_P(TimeAway, StrayTapsAtStep6, ::testing::Bool(), [](const auto& info) {
  return info.param ? "AnHourAway" : "NoStoredMoment";
});

TEST(FirstWinHome, LeavingTheCompleteScreenAtOnceKeepsTheWholeRewardForTheShop) {
  const auto run = test::RunScenario(
      test::NewPlayerFirstLevel() + test::ScenarioText("new_player_early_home.txt"),
      {"--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json won = run.Dump("won.json");
  EXPECT_TRUE(ShownInHierarchy(won, "/Canvas/LevelCompletePanel"));
  // The first 100 and the coins picked up on the way; none of the reward's has landed.
  const float before = Stored(won, "totalCash").get<float>();
  EXPECT_GE(before, 100);

  const json shop = run.Dump("shop.json");
  EXPECT_EQ(Step(shop), 6);
  EXPECT_EQ(Stored(shop, "totalCash"), before + 100) << "the reward is credited in full, once";

  const json bought = run.Dump("bought.json");
  EXPECT_EQ(Stored(bought, "IsCharacterBought1"), "true");
  EXPECT_EQ(Stored(bought, "totalCash"), before - 100);
  EXPECT_FALSE(ShownInHierarchy(bought, "/Canvas/NotEnoughPanel"));
  EXPECT_EQ(Step(bought), 8);
}

// Three hours away earn 50 cash; the game is quit right after collecting, and the next
// start finds them stored.
TEST(FirstWinHome, QuittingWhileTheWelcomeBackCoinsFlyKeepsThem) {
  const test::TempDir data("data");
  const std::vector<std::string> args = {
      "--scene",    "1",
      "--data-dir", data.path().string(),
      "--clock",    kClock,
      "--pref",     "OfflineTimer=string:" + StoredMoment(kClockUnix - 3 * 3600)};
  const auto first = test::RunScenario("menu_collect_and_quit.txt", args);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(ShownInHierarchy(first.Dump("away.json"), "/Canvas/WelcomeBackPanel"));

  const auto next = test::RunScenario(
      "menu_store.txt", {"--scene", "1", "--data-dir", data.path().string(), "--clock", kClock});
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(Stored(next.Dump("store.json"), "totalCash"), 150.0);
}

}  // namespace
