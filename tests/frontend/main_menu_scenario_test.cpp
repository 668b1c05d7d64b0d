// The boot scene and the main menu on the shipped content, played through taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::RunScenario;
using test::ShownInHierarchy;

json TextOf(const json& dump, const std::string& path) {
  return FieldOf(ObjectAt(dump, path), "Text", "text");
}
// std::stoi reads the leading digits and ignores what follows them, so a label such as "45%" would
// give 45. A label that does not start with a number throws, which fails the test.
int Percent(const json& dump) {
  return std::stoi(TextOf(dump, "/Canvas/Loading/Bar/Percent").get<std::string>());
}
const std::string kShop = "/Canvas/CharacterSelectionPanel";

// Both early dumps must still be in the boot scene, which shows the bar moving during the load and
// not just at its end. With 20 in the first, the second has to lie between 51 and 99.
TEST(MainMenuScenario, BootFillsTheBarWhileTheMenuLoadsThenHandsOver) {
  auto run = RunScenario("menu_boot.txt", {"--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json early = run.Dump("early.json"), later = run.Dump("later.json");
  EXPECT_EQ(early["scenes"][0]["name"], "boot");
  EXPECT_EQ(later["scenes"][0]["name"], "boot");
  EXPECT_GT(Percent(early), 0);
  EXPECT_GT(Percent(later), Percent(early) + 30);
  EXPECT_LT(Percent(later), 100);
  const json menu = run.Dump("menu.json");
  EXPECT_EQ(menu["scenes"][0]["name"], "main_menu");
  EXPECT_TRUE(ShownInHierarchy(menu, "/Canvas/MainMenuePanel"));
  // The menu's music starts as the menu is built, on a player's very first start too.
  const json music = test::ObjectAt(menu, "/Music");
  // A missing music object ends the test here, before its fields are read.
  ASSERT_FALSE(music.is_null());
  EXPECT_EQ(test::FieldOf(music, "AudioSource", "clip"), "audio/MenuMusic.ogg");
  EXPECT_EQ(test::FieldOf(music, "AudioSource", "isPlaying"), true);
}

// 200 cash buys the second rider at exactly its price and leaves nothing for the third.
TEST(MainMenuScenario, TheShopBuysSelectsAndRefusesWithoutCash) {
  // Preferences are given as name=type:value and are in the store when the menu starts. The
  // tutorial is marked as done so that the shop can be used freely.
  auto run = RunScenario("menu_shop.txt", {"--scene", "1", "--pref", "TutorialCompleted=int:1",
                                           "--pref", "totalCash=float:200"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json bought = run.Dump("bought.json");
  // Ownership is stored as the text "true", not as a JSON boolean, so the comparison has to be
  // with a string.
  EXPECT_EQ(bought["store"]["IsCharacterBought1"]["value"], "true");
  EXPECT_EQ(bought["store"]["totalCash"]["value"], 0.0);
  EXPECT_EQ(TextOf(bought, "/Canvas/CashCounter/TotalCash"), "0");
  EXPECT_EQ(TextOf(bought, kShop + "/Card/Name"), "Wren & Honey");
  // Once the rider is owned, the buy button gives way to the one that leads on.
  EXPECT_FALSE(ShownInHierarchy(bought, kShop + "/Buy"));
  EXPECT_TRUE(ShownInHierarchy(bought, kShop + "/NextOfSelection"));
  const json selected = run.Dump("selected.json");
  EXPECT_EQ(selected["statics"]["SaveDataManager.SelectedCharacterIndex"], 1);
  EXPECT_EQ(TextOf(selected, kShop + "/Select/Label"), "SELECTED");
  const json refused = run.Dump("refused.json");
  EXPECT_TRUE(ShownInHierarchy(refused, "/Canvas/NotEnoughPanel"));
  // A refused purchase must leave no trace: no ownership key for the third rider, and the cash
  // still at 0 rather than below it.
  EXPECT_FALSE(refused["store"].contains("IsCharacterBought2"));
  EXPECT_EQ(refused["store"]["totalCash"]["value"], 0.0);
}

TEST(MainMenuScenario, TheMapOpensTheChosenLevel) {
  // One completed level is what opens the second. Object names and stored indices count from 0
  // while labels count from 1, so Level1 reads "Level 2" and ends up as CurrentLevel 1.
  auto run = RunScenario("menu_map.txt", {"--scene", "1", "--pref", "TutorialCompleted=int:1",
                                          "--pref", "TotalCompletedLevels=int:1"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json map = run.Dump("map.json");
  EXPECT_TRUE(ShownInHierarchy(map, "/Canvas/LevelManagerPanel"));
  EXPECT_EQ(TextOf(map, "/Canvas/LevelManagerPanel/Levels/Level1/Label"), "Level 2");
  EXPECT_FALSE(ShownInHierarchy(map, "/Canvas/LevelManagerPanel/Levels/Level1/Lock"));
  // The loading panel is dumped between the tap and the level, so the handover is checked as well
  // as its result.
  EXPECT_TRUE(ShownInHierarchy(run.Dump("loading.json"), "/Canvas/LoadingPanel"));
  const json level = run.Dump("level.json");
  EXPECT_EQ(level["scenes"][0]["name"], "gameplay");
  EXPECT_EQ(level["statics"]["SaveDataManager.CurrentLevel"], 1);
}

// Three hours away (less the half second the first run lasted) earn 49 cash.
TEST(MainMenuScenario, TheWelcomeBackRewardPaysForTimeAway) {
  // The store is shared by both runs: the first leaves its quitting time there, and the second,
  // with its clock three hours on, measures the time away from it.
  const test::TempDir store("welcome-back");
  const auto data = store / "data";
  auto first = RunScenario("menu_leave.txt", {"--scene", "1", "--data-dir", data.string(),
                                              "--clock", "2026-03-01T10:00:00Z"});
  ASSERT_EQ(first.status, 0) << first.output;
  // Nothing was stored before this first start, so there is no time away to pay for.
  EXPECT_FALSE(ShownInHierarchy(first.Dump("first.json"), "/Canvas/WelcomeBackPanel"));
  auto back = RunScenario("menu_welcome_back.txt", {"--scene", "1", "--data-dir", data.string(),
                                                    "--clock", "2026-03-01T13:00:00Z"});
  ASSERT_EQ(back.status, 0) << back.output;
  const json away = back.Dump("away.json");
  EXPECT_TRUE(ShownInHierarchy(away, "/Canvas/WelcomeBackPanel"));
  // About 10799.5 seconds are 179 whole minutes, and 179 * 1000 / 3600 = 49.7 is cut to 49. A full
  // 180 minutes would pay 50.
  EXPECT_EQ(TextOf(away, "/Canvas/WelcomeBackPanel/Cash"), "49");
  const json collected = back.Dump("collected.json");
  EXPECT_FALSE(ShownInHierarchy(collected, "/Canvas/WelcomeBackPanel"));
  EXPECT_TRUE(ShownInHierarchy(collected, "/Canvas/MainMenuePanel"));
  // A new player starts with 100 cash, so collecting 49 makes 149, both in the store and on the
  // counter.
  EXPECT_EQ(collected["store"]["totalCash"]["value"], 149.0);
  EXPECT_EQ(TextOf(collected, "/Canvas/CashCounter/TotalCash"), "149");
}

}  // namespace
