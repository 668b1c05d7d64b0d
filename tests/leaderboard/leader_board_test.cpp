// The race leaderboard on small boards built in code: the ranking and its table, the
// play panel's per-frame layout, the finish sequence, the feature switches and the
// commands that show the panels.
#include "leaderboard/leader_board.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/game_settings.h"
#include "core/save_data_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "leaderboard/leader_board_player.h"
#include "log_messages.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace {
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

// The delays tested here are whole multiples of this frame, so their ends fall on frame
// boundaries.
constexpr float kFrame = 0.01f;
struct Racer {
  const char* name;
  int id;
  int score;
};

// Builds a board, its racers and two row panels in code. A test calls Field first, then
// Initiallize, then steps frames. A racer's PlayerId is also the index of its row in both panels,
// whatever its rank, so rows are looked up by id and their height tells the rank.
class LeaderBoardTest : public test::GameplayFixture {
 protected:
  GameSettings settings;
  SceneObject* ranksButton = Panel("RanksButton");
  LeaderBoard* board = world.CreateObject("Board")->AddComponent<LeaderBoard>();
  LeaderBoardUIPositions* play = nullptr;
  LeaderBoardUIPositions* results = nullptr;

  LeaderBoardTest() {
    // A fixed seed makes the score growth the same on every run.
    engine::Random::Seed(7);
    game->gameSettings = &settings;
    game->leaderBoard = board;
    hud->levelComplete.LeaderBoardLevelCompletedButton = ranksButton;
  }

  // The racers in authored order, and both panels with a row per racer.
  void Field(const std::vector<Racer>& racers) {
    // Racers are appended to the board's list, so a second call on the same board would add to the
    // first field instead of replacing it.
    for (const Racer& r : racers) {
      auto* racer = world.CreateObject(r.name)->AddComponent<LeaderBoardPlayer>();
      racer->Name = r.name;
      racer->PlayerId = r.id;
      racer->Score = r.score;
      board->AllPlayers.emplace_back(&racer->gameObject());
    }
    play = Rows("PlayPanel", racers.size());
    results = Rows("ResultsPanel", racers.size());
    board->LeaderBoardGamePlayPanel = play;
    board->LeaderBoardLevelCompletePanel = results;
  }

  // A panel whose rows rest 10 apart, downward, each laid out as the board expects.
  LeaderBoardUIPositions* Rows(const char* name, size_t count) {
    SceneObject* panel = Panel(name);
    SceneObject* inner = world.CreateObject("Rows", &panel->transform());
    for (size_t i = 0; i < count; ++i) {
      SceneObject* row = world.CreateObject("Row" + std::to_string(i), &inner->transform());
      // The nonzero x and z let the tests see that a glide changes only the height. Row 2, for
      // example, rests at (5, -20, 1).
      row->transform().SetLocalPosition(Vec3(5, -10.0f * i, 1));
      // The order of creation is the contract here: children are found by index, with Highlight at
      // 1, FirstPlace at 3 and the three labels following at 4, 5 and 6.
      for (const char* child : {"Background", "Highlight", "Face", "FirstPlace"})
        world.CreateObject(child, &row->transform());
      // The markers start hidden, so one that is on later was switched on by the board.
      for (int holder : {1, 3})
        world.CreateObject("Marker", row->transform().GetChild(holder))->SetActive(false);
      for (const char* text : {"Rank", "Name", "Score"}) Label(text, &row->transform());
    }
    auto* positions = panel->AddComponent<LeaderBoardUIPositions>();
    positions->LeaderBoardInnerPanel = inner;
    return positions;
  }

  // Ranking reorders AllPlayers itself, so the list's present order is the standing. Each entry
  // must carry a LeaderBoardPlayer.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& entry : board->AllPlayers)
      names.push_back(entry->GetComponent<LeaderBoardPlayer>()->Name);
    return names;
  }
  // Returns the live component, so a test can change a Score and have the next ranking pick it up.
  LeaderBoardPlayer& Named(const std::string& name) const {
    for (const auto& entry : board->AllPlayers)
      if (auto* racer = entry->GetComponent<LeaderBoardPlayer>(); racer->Name == name)
        return *racer;
    throw std::runtime_error("no racer " + name);
  }
  static Transform& Row(const LeaderBoardUIPositions* panel, int id) {
    return *panel->LeaderBoardInnerPanel->transform().GetChild(id);
  }
  static std::string Text(const LeaderBoardUIPositions* panel, int id, int child) {
    return Row(panel, id).GetChild(child)->gameObject().GetComponent<engine::Text>()->text;
  }
  // Reads the marker's own flag, so the answer doesn't depend on whether the panel above it is
  // active.
  static bool Marker(const LeaderBoardUIPositions* panel, int id, int holder) {
    return Row(panel, id).GetChild(holder)->GetChild(0)->gameObject().activeSelf();
  }
  // Runs whole frames. The small margin absorbs float error in the running sum: 0.1 s gives ten
  // frames, not an eleventh when the sum falls just short of 0.1.
  void Step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }
  // The tolerance of 0.3 is small against the row spacing of 10, so a row can't pass for being in
  // a neighbouring slot.
  static void ExpectNear(Vec3 at, Vec3 slot) { EXPECT_LT(glm::distance(at, slot), 0.3f) << at.y; }
  int TotalScore() const {
    int total = 0;
    for (const auto& entry : board->AllPlayers)
      total += entry->GetComponent<LeaderBoardPlayer>()->Score;
    return total;
  }
};

struct RankingCase {
  const char* what;
  std::vector<Racer> racers;
  std::vector<std::string> order;
};

// In the first case B and D share 9 and A and C share 5, so each pair must come out in the order
// it went in: B, D, A, C.
TEST_F(LeaderBoardTest, RanksHighestFirstAndTiesKeepTheAuthoredOrder) {
  const RankingCase cases[] = {
      {"ties keep the authored order",
       {{"A", 0, 5}, {"B", 1, 9}, {"C", 2, 5}, {"D", 3, 9}},
       {"B", "D", "A", "C"}},
      {"all equal", {{"A", 0, 3}, {"B", 1, 3}, {"C", 2, 3}}, {"A", "B", "C"}},
      {"lowest first takes every pass",
       {{"A", 0, 1}, {"B", 1, 2}, {"C", 2, 3}, {"D", 3, 4}, {"E", 4, 5}},
       {"E", "D", "C", "B", "A"}},
      {"a single racer", {{"A", 0, 4}}, {"A"}},
  };
  for (const RankingCase& c : cases) {
    // A new board for each case starts with an empty racer list, which Field only appends to.
    board = world.CreateObject(c.what)->AddComponent<LeaderBoard>();
    Field(c.racers);
    const LeaderBoard::Table& table = board->CalculateRanking();
    // The result is the board's own table by reference, not a copy, so it changes with later
    // rankings.
    EXPECT_EQ(&table, &board->AllInfo) << c.what;
    EXPECT_EQ(Order(), c.order) << c.what;
    for (size_t k = 0; k < c.order.size(); ++k) {
      const LeaderBoardPlayer& racer = Named(c.order[k]);
      // A table row holds rank, name, score and id as strings. B, first with 9 points and id 1,
      // reads "1", "B", "9", "1".
      EXPECT_EQ(table[k], (std::vector<std::string>{std::to_string(k + 1), racer.Name,
                                                    std::to_string(racer.Score),
                                                    std::to_string(racer.PlayerId)}))
          << c.what << " rank " << k;
    }
  }
}

TEST_F(LeaderBoardTest, TiesKeepThePreviousRanking) {
  Field({{"A", 0, 1}, {"B", 1, 2}, {"C", 2, 3}});
  board->CalculateRanking();
  ASSERT_EQ(Order(), (std::vector<std::string>{"C", "B", "A"}));
  // All three racers are now level at 3. Sorting from the authored order would give A, B, C;
  // keeping C, B, A shows that each ranking starts from the one before.
  Named("A").Score = 3;  // now level with C, behind it as before
  Named("B").Score = 3;
  board->CalculateRanking();
  EXPECT_EQ(Order(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(LeaderBoardTest, ThePlayPanelFollowsTheRankingEveryFrameInRealTime) {
  Field({{"YOU", 0, 2}, {"Luna", 1, 5}, {"Comet", 2, 4}});
  board->Initiallize();
  Step(kFrame);  // the board's first frame sizes its table
  EXPECT_EQ(board->AllInfo.size(), 3u);
  // With game time stopped, only motion driven by real time can move the rows. The scale is global
  // state, so the test sets it back to 1 at its end.
  engine::Time::SetTimeScale(0);  // the glides run in real time
  Step(0.1f);
  // YOU has the lowest score and must glide from slot 0 at y 0 to slot 2 at y -20, so partway
  // through its height lies strictly between the two.
  const float midway = Row(play, 0).localPosition().y;
  EXPECT_LT(midway, 0);
  EXPECT_GT(midway, -20);
  Step(0.15f);
  // Slots by rank: Luna (row 1) first, Comet (row 2) second, YOU (row 0) third.
  // Each frame's glide starts where the last one got to, so a row closes in on its
  // slot rather than landing on it.
  ExpectNear(Row(play, 1).localPosition(), Vec3(5, 0, 1));
  ExpectNear(Row(play, 2).localPosition(), Vec3(5, -10, 1));
  ExpectNear(Row(play, 0).localPosition(), Vec3(5, -20, 1));
  // Rank, name and score are joined into one string, so one comparison covers the row's three
  // labels.
  EXPECT_EQ(Text(play, 1, 4) + Text(play, 1, 5) + Text(play, 1, 6), "1Luna5");
  EXPECT_EQ(Text(play, 0, 4) + Text(play, 0, 5) + Text(play, 0, 6), "3YOU2");
  EXPECT_TRUE(Marker(play, 1, 3));
  EXPECT_FALSE(Marker(play, 0, 3));
  EXPECT_TRUE(Marker(play, 0, 1));  // the own racer's highlight
  EXPECT_FALSE(Marker(play, 1, 1));

  // The 9 beats Luna's 5 and Comet's 4, which pushes both down a slot and moves the first-place
  // marker from row 1 to row 0.
  Named("YOU").Score = 9;  // the player takes the lead
  Step(0.25f);
  ExpectNear(Row(play, 0).localPosition(), Vec3(5, 0, 1));
  ExpectNear(Row(play, 1).localPosition(), Vec3(5, -10, 1));
  EXPECT_TRUE(Marker(play, 0, 3));
  EXPECT_FALSE(Marker(play, 1, 3));
  EXPECT_TRUE(Marker(play, 0, 1));     // stays on
  EXPECT_EQ(Text(results, 0, 5), "");  // the results panel waits for its sequence
  engine::Time::SetTimeScale(1);
}

// The first three fields are the setup and the last three the outcome expected from it.
struct Switches {
  bool duringPlay, atComplete;
  bool initialized;  // whether the level set the board up
  bool grows, ranksInPlay, buttonShown;
};
void PrintTo(const Switches& s, std::ostream* out) {
  *out << "play " << s.duringPlay << " complete " << s.atComplete << " set up " << s.initialized;
}
class LeaderBoardSwitches : public LeaderBoardTest,
                            public ::testing::WithParamInterface<Switches> {};

TEST_P(LeaderBoardSwitches, DecideWhatRanksAndWhatGrows) {
  const Switches s = GetParam();
  settings.IsLeaderBoardEnableDuringGamePlay = s.duringPlay;
  settings.IsLeaderBoardEnableAtLevelComplete = s.atComplete;
  // Maple's single point makes the starting total 1 and leaves the others level at 0, so any
  // growth shows as a total above 1.
  Field({{"YOU", 0, 0}, {"Luna", 1, 0}, {"Comet", 2, 0}, {"Maple", 3, 1}});
  if (s.initialized) board->Initiallize();
  // A panel's row positions are captured only when the board is set up and that panel's switch is
  // on; otherwise its list stays empty.
  EXPECT_EQ(play->PlayersUIPosition.size(), s.initialized && s.duringPlay ? 4u : 0u);
  EXPECT_EQ(results->PlayersUIPosition.size(), s.initialized && s.atComplete ? 4u : 0u);
  EXPECT_EQ(ranksButton->activeSelf(), s.buttonShown);
  // With the board set up but both switches off, the first three racers are deactivated and the
  // one at index 3 stays active. A board that was never set up leaves them all active.
  const bool allOff = s.initialized && !s.duringPlay && !s.atComplete;
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(board->AllPlayers[i]->activeSelf(), !allOff || i == 3) << "racer " << i;

  Step(4.9f);
  EXPECT_EQ(TotalScore(), 1);  // nothing grows before 5 s
  // Together with the 4.9 s before, this reaches 20.1 s, just past the sixth call.
  Step(15.2f);                 // calls at 5, 8, 11, 14, 17 and 20 s
  EXPECT_EQ(TotalScore() > 1, s.grows);
  // The table is indexed in every case, even without a setup, so it must already have its rows by
  // now. Without ranking during play, the name in the first row is still blank.
  EXPECT_EQ(board->AllInfo[0][1], s.ranksInPlay ? Order()[0] : "") << "ranked during play";
  EXPECT_EQ(Text(play, 0, 4) != "", s.ranksInPlay) << "play panel laid out";

  // The sequence must do its own ranking, since with the play switch off nothing has ranked before
  // it. A score of 100 puts YOU on top of whatever the others gained.
  if (s.initialized && s.atComplete) {  // the finish sequence ranks when started
    Named("YOU").Score = 100;
    host->StartRoutine(board->ShowGameFinishRank());
    Step(1);
    EXPECT_EQ(Text(results, 0, 4), "1");
    EXPECT_EQ(board->AllInfo[0][1], "YOU");
  }
}

// The second case shows that scores grow for the results screen alone, without play ranking. The
// last one shows that the play switch does nothing until the board is set up.
INSTANTIATE_TEST_SUITE_P(Cases, LeaderBoardSwitches,
                         ::testing::Values(Switches{true, true, true, true, true, true},
                                           Switches{false, true, true, true, false, true},
                                           Switches{true, false, true, true, true, false},
                                           Switches{false, false, true, false, false, false},
                                           Switches{true, false, false, false, false, false}));

struct Leader {
  const char* what;
  std::vector<Racer> field;  // the leader first
  int logged;                // lines over the whole sequence
};
void PrintTo(const Leader& l, std::ostream* out) {
  *out << l.what;
}
class FinishSequence : public LeaderBoardTest, public ::testing::WithParamInterface<Leader> {};

TEST_P(FinishSequence, ShowsARankEachGlideAfterOneFrame) {
  const Leader leader = GetParam();
  Field(leader.field);
  const int first = leader.field[0].id;
  board->Initiallize();
  // One frame lets the board size its table before the sequence and the loop below read from it.
  Step(kFrame);
  // Capture starts after the setup, so only lines logged by the sequence are counted.
  testing::internal::CaptureStderr();
  const double started = engine::Time::time();
  host->StartRoutine(board->ShowGameFinishRank());
  // Starting the routine runs it no further than its first wait, so the label is still blank.
  EXPECT_EQ(Text(results, first, 4), "");  // nothing before the next frame
  // The time each rank's row shows its rank, by rank.
  std::vector<double> shown(3, -1);
  // Polling after each frame records the first moment a rank appears. The row comes from the id in
  // the table's fourth column, and -1 marks a rank not seen yet, which would fail the timing
  // check.
  while (engine::Time::time() - started < 1) {
    world.Step(kFrame);
    for (int k = 0; k < 3; ++k) {
      const int id = std::stoi(board->AllInfo[k][3]);
      if (shown[k] < 0 && Text(results, id, 4) == std::to_string(k + 1))
        shown[k] = engine::Time::time() - started;
    }
  }
  int lines = 0;
  for (const std::string& m : test::LogMessages(testing::internal::GetCapturedStderr()))
    lines += m == "info: Player is on 1ST POSITION";
  EXPECT_EQ(lines, leader.logged) << leader.what;
  // The three ranks are due at 0.01, 0.21 and 0.41 s. Half a frame of tolerance means that even
  // one frame early or late fails.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(shown[k], kFrame + 0.2 * k, kFrame / 2) << "rank " << k;
  // Each row has glided to its slot by 0.2 s after it was shown.
  EXPECT_EQ(Row(results, first).localPosition(), Vec3(5, 0, 1));
  EXPECT_TRUE(Marker(results, first, 3));
}

// The line depends on the id, not the name: Star leads with id 0 and gets a line for each of the
// three ranks, while Nova leads with id 2 and gets none.
INSTANTIATE_TEST_SUITE_P(
    Leaders, FinishSequence,
    ::testing::Values(
        Leader{"the player leads", {{"YOU", 0, 9}, {"Luna", 1, 5}, {"Comet", 2, 4}}, 3},
        Leader{"id 0 leads", {{"Star", 0, 9}, {"Luna", 1, 5}, {"YOU", 2, 4}}, 3},
        Leader{"another leads", {{"Nova", 2, 9}, {"Luna", 1, 5}, {"YOU", 0, 4}}, 0}),
    [](const auto& info) { return std::string(info.param.field[0].name); });

// Initialize doesn't clear what it captured before. Two rows captured twice give four entries,
// with the heights 0 and -10 repeated.
TEST_F(LeaderBoardTest, CapturingRowsAppendsToTheLists) {
  Field({{"A", 0, 1}, {"B", 1, 2}});
  play->Initialize();
  play->Initialize();
  EXPECT_EQ(play->PlayersUIPosition.size(), 4u);
  EXPECT_EQ(play->PlayersUIYAxis, (std::vector<float>{0, -10, 0, -10}));
}

TEST_F(LeaderBoardTest, ABrokenFieldIsNamedAndTheRestStillRanks) {
  Field({{"A", 0, 1}, {"B", 5, 3}, {"C", 1, 2}});  // B's id names no row
  // This object has no LeaderBoardPlayer, so it can't be ranked. It must be gone from the list
  // before Order reads a name from each entry.
  board->AllPlayers.emplace_back(world.CreateObject("Stray"));
  testing::internal::CaptureStderr();
  board->Initiallize();
  const auto messages = test::LogMessages(testing::internal::GetCapturedStderr());
  ASSERT_EQ(messages.size(), 3u);  // the stray, and B on each panel
  EXPECT_NE(messages[0].find("/Stray, which is no racer"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("/B has PlayerId 5"), std::string::npos) << messages[1];
  Step(0.3f);
  // B keeps its place at the top of the ranking although no row can show it.
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(Text(play, 1, 5), "C");
  // C ranks second and owns row 1, which already rests in the second slot. It has no way to glide,
  // so its position can be compared exactly.
  EXPECT_EQ(Row(play, 1).localPosition(), Vec3(5, -10, 1));
}

TEST_F(LeaderBoardTest, ARaceFinishPausesOnTheResultsUntilItContinues) {
  Field({{"YOU", 0, 1}});
  board->RaceFinish();
  EXPECT_TRUE(results->gameObject().activeSelf());
  // The pause is a global time scale of 0, so RaceContinue has to restore it as well as hide the
  // panel.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  board->RaceContinue();
  EXPECT_FALSE(results->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LeaderBoardTest, CommandsShowThePanels) {
  Field({{"YOU", 0, 1}, {"Luna", 1, 2}});
  // The tutorial counts as done, so that the play command is tested without its lessons.
  SaveDataManager::set_IsTutorialCompleted(1);
  hud->gamePlay.GamePlaypanel = Panel("GamePlayPanel");
  hud->LevelDescriptionPanel = Panel("LevelDescriptionPanel");
  board->Initiallize();
  game->ButtonsClicked("LevelDescriptionPlay");
  EXPECT_TRUE(play->gameObject().activeSelf());
  game->ButtonsClicked("ShowLeaderBoardAtLevelComplete");
  EXPECT_TRUE(results->gameObject().activeSelf());
  game->ButtonsClicked("HideLeaderBoardAtLevelComplete");
  EXPECT_FALSE(results->gameObject().activeSelf());

  // With the switches off the commands leave the panels as they are: the play panel stays up
  // despite the call to hide it, and the results stay closed despite the call to show them.
  settings.IsLeaderBoardEnableDuringGamePlay = false;
  settings.IsLeaderBoardEnableAtLevelComplete = false;
  game->ShowLeaderBoardDuringGamePlay(false);
  game->ButtonsClicked("ShowLeaderBoardAtLevelComplete");
  EXPECT_TRUE(play->gameObject().activeSelf());
  EXPECT_FALSE(results->gameObject().activeSelf());
}

}  // namespace
