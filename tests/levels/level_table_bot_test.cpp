// The whole level table played in order as a player would: each quest won by its own
// bot play-through, then NEXT on the complete panel loads the next row, until the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "scenario.h"

namespace {
using nlohmann::json;

// The level roots, in table order, and the play-through that wins each.
struct Quest {
  const char* root;
  const char* win;
};
constexpr Quest kTable[] = {
    {"/BrokenStarlightLevel", "bot_broken_starlight_win.txt"},
    {"/ShimmeringStreamLevel", "bot_shimmering_stream_win.txt"},
    {"/PathOfLightLevel", "bot_path_of_light_win.txt"},
    {"/WhisperingLevel", "bot_whispering_win.txt"},
    {"/WitchTrickLevel", "bot_witch_trick_win.txt"},
};

constexpr int kLastRow = static_cast<int>(std::size(kTable)) - 1;

TEST(LevelTableBot, EveryQuestIsWonInTableOrderWithNext) {
  std::string script;
  int row = 0;
  for (const Quest& quest : kTable) {
    if (row > 0) script += "tap /Canvas/LevelCompletePanel/NextButton\n";
    script += test::ScenarioPart(quest.win);
    script += "dump table_" + std::to_string(row++) + ".json\n";
  }
  const auto run =
      test::RunScenario(script + "quit\n", {"--scene", "2", "--pref", "TutorialCompleted=int:1"});
  ASSERT_EQ(run.status, 0) << run.output;
  row = 0;
  for (const Quest& quest : kTable) {
    SCOPED_TRACE(quest.root);
    const json won = run.Dump("table_" + std::to_string(row) + ".json");
    ASSERT_FALSE(won.is_null());
    EXPECT_FALSE(test::ObjectAt(won, quest.root).is_null()) << "row " << row << " plays this quest";
    EXPECT_TRUE(test::ObjectAt(won, "/Canvas/LevelCompletePanel")["activeSelf"].get<bool>());
    // The highest unlocked level: one more with each win, up to the last row.
    EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], std::min(++row, kLastRow));
  }
}

}  // namespace
