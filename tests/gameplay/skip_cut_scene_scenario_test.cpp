// Skipping the level-complete cut scene of a new player's first level, on the shipped
// content.
#include <gtest/gtest.h>

#include "scenario.h"
#include "tests/frontend/new_player_first_level.h"

namespace {
using nlohmann::json;

TEST(SkipCutSceneScenario, TwoTapsInOneFrameAdvanceTheProgressOnce) {
  const auto run = test::RunScenario(
      test::NewPlayerFirstLevel() + test::ScenarioText("new_player_double_skip.txt"),
      {"--scene", "0"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json won = run.Dump("won.json");
  EXPECT_TRUE(test::ObjectAt(won, "/Canvas/LevelCompletePanel")["activeSelf"].get<bool>());
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  EXPECT_EQ(won["statics"]["SaveDataManager.CurrentLevel"], 1) << "the next load plays level 1";
  EXPECT_EQ(won["statics"]["SaveDataManager.TutorialCurrentStep"], 6);
}

}  // namespace
