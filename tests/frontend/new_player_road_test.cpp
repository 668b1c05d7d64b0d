// A new player's whole first session, played headless from the first scene with only
// taps, the stick and waits: the boot scene's loading bar, the menu's PLAY, the first
// level with the gameplay tutorial's steps, the win, home to the shop the tutorial
// opens, a rider bought with the level's reward, the map, and the second level, where
// the tutorial completes.
#include <gtest/gtest.h>

#include <string>

#include "new_player_first_level.h"
#include "scenario.h"

namespace {
using nlohmann::json;

int SceneOf(const json& dump) {
  return dump["scenes"][0]["buildIndex"].get<int>();
}
json Stored(const json& dump, const char* key) {
  return dump["store"].contains(key) ? dump["store"][key]["value"] : json();
}
int Step(const json& dump) {
  return dump["statics"]["SaveDataManager.TutorialCurrentStep"].get<int>();
}

TEST(NewPlayerRoad, FromTheBootSceneToTheSecondLevelTheTutorialGuidesEveryStep) {
  const auto run = test::RunScenario(
      test::NewPlayerFirstLevel() + test::ScenarioText("new_player_road.txt"), {"--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(SceneOf(run.Dump("menu.json")), 1) << "the loading bar hands over to the menu";

  const json won = run.Dump("first_won.json");
  EXPECT_EQ(Step(won), 6) << "the first win hands the tutorial over to the menu";
  EXPECT_EQ(Stored(won, "TotalCompletedLevels"), 1);

  const json shop = run.Dump("shop.json");
  EXPECT_EQ(SceneOf(shop), 1);
  EXPECT_TRUE(test::ObjectAt(shop, "/Canvas/CharacterSelectionPanel")["activeSelf"].get<bool>())
      << "home opens the shop at step 6";

  const json map = run.Dump("map.json");
  EXPECT_EQ(Step(map), 10);
  EXPECT_EQ(Stored(map, "IsCharacterBought1"), "true")
      << "the level's reward buys the second rider";
  EXPECT_EQ(map["statics"]["SaveDataManager.SelectedCharacterIndex"], 1);

  const json done = run.Dump("completed.json");
  EXPECT_EQ(SceneOf(done), 2);
  EXPECT_EQ(done["statics"]["SaveDataManager.CurrentLevel"], 1);
  EXPECT_EQ(Stored(done, "TutorialCompleted"), 1);
  EXPECT_NE(run.Log().find("Tutorial Completed"), std::string::npos);
}

}  // namespace
