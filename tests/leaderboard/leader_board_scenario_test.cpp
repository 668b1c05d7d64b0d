// The race leaderboard on the shipped content, played headless: the Path of Light won
// by its bot while the small panel re-ranks the racers as their scores grow, then the
// level-complete screen's RANKS button plays the results row by row, and BACK closes
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::ShownInHierarchy;

constexpr const char* kPlay = "/Canvas/GamePlayPanel/LeaderBoardPanel";
constexpr const char* kResults = "/Canvas/LeaderBoardLevelCompletePanel";
constexpr int kRacers = 8;

std::string Row(const std::string& panel, int id) {
  return panel + "/Rows/Row" + std::to_string(id);
}
std::string Label(const json& dump, const std::string& row, const char* child) {
  return FieldOf(ObjectAt(dump, row + "/" + child), "Text", "text");
}
// A row's marker is on, whether or not its panel shows.
bool On(const json& dump, const std::string& path) {
  return ObjectAt(dump, path)["activeSelf"].get<bool>();
}
json Table(const json& dump) {
  return FieldOf(ObjectAt(dump, "/LeaderBoard"), "LeaderBoard", "AllInfo");
}

// The rows from the top of the panel down, each as "rank name score".
std::vector<std::string> Standing(const json& dump, const std::string& panel) {
  std::vector<std::pair<double, std::string>> rows;
  for (int id = 0; id < kRacers; ++id) {
    const std::string row = Row(panel, id);
    rows.emplace_back(-ObjectAt(dump, row)["position"][1].get<double>(),
                      Label(dump, row, "Rank") + " " + Label(dump, row, "Name") + " " +
                          Label(dump, row, "Score"));
  }
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> standing;
  for (const auto& [depth, text] : rows) standing.push_back(text);
  return standing;
}
// The table as the rows should read it.
std::vector<std::string> Expected(const json& table) {
  std::vector<std::string> standing;
  for (const json& row : table)
    standing.push_back(row[0].get<std::string>() + " " + row[1].get<std::string>() + " " +
                       row[2].get<std::string>());
  return standing;
}

TEST(LeaderBoardScenario, RanksTheRaceDuringPlayAndPlaysTheResultsAfterAWin) {
  const int row = test::LevelRow("assets/levels/path_of_light.json");
  const auto run =
      test::RunScenario(test::ScenarioPart("bot_path_of_light_win.txt") +
                            // The player's racer is put far ahead, for the results to hail the win.
                            "set /LeaderBoard/YOU Score 500\n"
                            "tap /Canvas/LevelCompletePanel/LeaderBoardButton\n"
                            "wait 0.1\n"
                            "dump results_first.json\n"
                            "wait 2\n"
                            "dump results.json\n"
                            "tap /Canvas/LeaderBoardLevelCompletePanel/CloseButton\n"
                            "wait 0.5\n"
                            "dump closed.json\n"
                            "quit\n",
                        test::LevelContentArgs(row, {"--pref", "TutorialCompleted=int:1"}));
  ASSERT_EQ(run.status, 0) << run.output;

  // Before play the panel waits hidden; the board already ranks the authored scores.
  const json startup = run.Dump("startup.json");
  EXPECT_FALSE(ShownInHierarchy(startup, kPlay));
  EXPECT_TRUE(ShownInHierarchy(startup, "/LeaderBoard"));
  EXPECT_EQ(Table(startup)[0], (json{"1", "Luna", "20", "1"}));
  // During play the panel shows, and its rows follow the table as the scores grow.
  const json riding = run.Dump("riding.json"), won = run.Dump("won.json");
  EXPECT_TRUE(ShownInHierarchy(riding, kPlay));
  EXPECT_NE(Table(riding), Table(startup));
  EXPECT_NE(Table(won), Table(riding));
  EXPECT_NE(Standing(won, kPlay), Standing(riding, kPlay));
  for (const json* dump : {&startup, &riding, &won})
    EXPECT_EQ(Standing(*dump, kPlay), Expected(Table(*dump)));
  for (int id = 0; id < kRacers; ++id)
    EXPECT_EQ(On(won, Row(kPlay, id) + "/Highlight/Glow"), id == 0) << id;

  // The RANKS button, shown with the win, opens the results: a frame later the first
  // rank is in place, two seconds later every rank.
  EXPECT_TRUE(ShownInHierarchy(won, "/Canvas/LevelCompletePanel/LeaderBoardButton"));
  const json first = run.Dump("results_first.json"), results = run.Dump("results.json");
  EXPECT_TRUE(ShownInHierarchy(results, kResults));
  const std::string leader = Table(first)[0][3];
  EXPECT_EQ(Label(first, Row(kResults, std::stoi(leader)), "Rank"), "1");
  EXPECT_TRUE(ShownInHierarchy(first, Row(kResults, std::stoi(leader)) + "/FirstPlace/Trophy"));
  const std::vector<std::string> standing = Standing(results, kResults);
  for (int k = 0; k < kRacers; ++k)
    EXPECT_EQ(standing[k].substr(0, standing[k].find(' ')), std::to_string(k + 1)) << standing[k];
  for (int id = 0; id < kRacers; ++id) {
    const std::string r = Row(kResults, id);
    EXPECT_EQ(ShownInHierarchy(results, r + "/FirstPlace/Trophy"), Label(results, r, "Rank") == "1")
        << id;
    EXPECT_EQ(ShownInHierarchy(results, r + "/Highlight/Glow"), id == 0) << id;
  }
  // With the player in the lead each of the eight steps says so, and BACK plays the
  // sequence again behind the closing panel: three steps in its half second.
  EXPECT_EQ(Table(first)[0], (json{"1", "YOU", "500", "0"}));
  const std::string log = run.Log();
  int lines = 0;
  for (size_t at = log.find("Player is on 1ST POSITION"); at != std::string::npos;
       at = log.find("Player is on 1ST POSITION", at + 1))
    ++lines;
  EXPECT_EQ(lines, kRacers + 3);
  EXPECT_FALSE(ShownInHierarchy(run.Dump("closed.json"), kResults));
}

}  // namespace
