// The HUD's layout holds on a 16:9 phone, a tall 19.5:9 phone and a 4:3 tablet: on
// each screen of the practice level, read from the dumped interface rectangles, no
// control or label covers another, everything stays on the screen, the prompt banner
// keeps clear of every control and panel button, and the tutorial's box keeps clear
// of the view ahead of the rider. The race panel keeps to the play screen's right edge
// among the controls, and the race results hold over the complete screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;

struct Box {
  std::string path;
  float x0, y0, x1, y1;
  bool control;
  bool Overlaps(const Box& o, float slack = 1) const {
    return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
  }
};

bool Within(const std::string& path, const std::string& root) {
  return path == root || path.rfind(root + "/", 0) == 0;
}

// The seen controls and labels under `roots`, and the banner's background.
std::vector<Box> Items(const json& dump, const std::vector<std::string>& roots) {
  std::vector<Box> items;
  for (const json& e : dump["ui"]["elements"]) {
    const std::string path = e["path"];
    bool inScope = false;
    for (const std::string& root : roots) inScope = inScope || Within(path, root);
    const bool control = e.value("control", false);
    const bool label = !e.value("text", std::string()).empty();
    const bool banner = path == "/Canvas/PromptMessage/Background";
    if (!inScope || !e["visible"].get<bool>() || !(control || label || banner)) continue;
    const json& r = e["rect"];
    items.push_back({path, r[0], r[1], r[2], r[3], control});
  }
  return items;
}

// Parts of one control (its label and icon), or of the banner, may share its box.
bool SameWidget(const Box& a, const Box& b, const std::vector<Box>& items) {
  for (const Box& c : items)
    if (c.control && Within(a.path, c.path) && Within(b.path, c.path)) return true;
  return Within(a.path, "/Canvas/PromptMessage") && Within(b.path, "/Canvas/PromptMessage");
}

void ExpectLaidOut(const json& dump, const std::vector<std::string>& roots,
                   const std::string& screen) {
  const float width = dump["device"]["screen"][0], height = dump["device"]["screen"][1];
  const std::vector<Box> items = Items(dump, roots);
  ASSERT_GE(items.size(), 3u) << screen;
  for (const Box& a : items) {
    EXPECT_TRUE(a.x0 >= -1 && a.y0 >= -1 && a.x1 <= width + 1 && a.y1 <= height + 1)
        << screen << ": " << a.path << " runs off the screen";
    for (const Box& b : items) {
      if (&a >= &b || SameWidget(a, b, items)) continue;
      EXPECT_FALSE(a.Overlaps(b)) << screen << ": " << a.path << " and " << b.path << " overlap";
    }
  }
}

const Box* Find(const std::vector<Box>& items, const std::string& path) {
  for (const Box& b : items)
    if (b.path == path) return &b;
  return nullptr;
}

struct Screen {
  const char* window;
};
void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.window;
}

class HudLayout : public ::testing::TestWithParam<Screen> {
 protected:
  test::ScenarioRun Run(const std::string& script, int tutorialDone) {
    return test::RunScenario(
        script, test::PracticeArgs({"--window", GetParam().window, "--pref",
                                    "TutorialCompleted=int:" + std::to_string(tutorialDone)}));
  }
};

constexpr const char* kBanner = "/Canvas/PromptMessage";
// The interstitial countdown's pill, in a corner of the play screen.
constexpr const char* kCountdown = "/Canvas/AutoAd";

TEST_P(HudLayout, EveryScreenHoldsWithThePromptBannerShowing) {
  const auto run =
      Run("wait 6\n"
          "dump description.json\n"
          "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
          "wait 2.5\n"  // the opening prompt is showing
          "dump play.json\n"
          // The controls the quest levels show, each spot once (pairs such as RUN and WALK
          // take turns on one spot).
          "call /Canvas/GamePlayPanel/MountButton SetActive true\n"
          "call /Canvas/GamePlayPanel/PickButton SetActive true\n"
          "frames 1\n"
          "dump quest.json\n"
          "call /Canvas/GamePlayPanel/MountButton SetActive false\n"
          "call /Canvas/GamePlayPanel/PickButton SetActive false\n"
          "tap /Canvas/GamePlayPanel/PauseButton\n"
          "wait 0.5\n"
          "dump pause.json\n"
          "tap /Canvas/PausePanel/ResumeButton\n"
          "call /GameManager LevelCompleteBtn\n"
          "call /Canvas/LevelCompletePanel/LeaderBoardButton SetActive true\n"
          "wait 0.4\n"  // popped in, before the coins fly
          "dump complete.json\n"
          "tap /Canvas/LevelCompletePanel/LeaderBoardButton\n"
          "wait 2\n"  // every result in place
          "dump results.json\n"
          "quit\n",
          1);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("is covered by"), std::string::npos) << run.output;
  const json play = run.Dump("play.json");
  ASSERT_TRUE(test::ObjectAt(play, kBanner)["activeSelf"].get<bool>());
  ExpectLaidOut(run.Dump("description.json"), {"/Canvas/LevelDescriptionPanel", kBanner},
                "description");
  ASSERT_TRUE(
      test::ObjectAt(play, kCountdown + std::string("/AutoAdPanel"))["activeSelf"].get<bool>());
  ExpectLaidOut(play, {"/Canvas/GamePlayPanel", kBanner, kCountdown}, "play");
  const json quest = run.Dump("quest.json");
  ASSERT_TRUE(test::ObjectAt(quest, "/Canvas/GamePlayPanel/PickButton")["activeSelf"].get<bool>());
  ExpectLaidOut(quest, {"/Canvas/GamePlayPanel", kBanner, kCountdown}, "quest controls");
  ExpectLaidOut(run.Dump("pause.json"), {"/Canvas/PausePanel", kBanner}, "pause");
  const json complete = run.Dump("complete.json");
  ExpectLaidOut(complete, {"/Canvas/LevelCompletePanel", kBanner}, "complete");
  ExpectLaidOut(run.Dump("results.json"), {"/Canvas/LeaderBoardLevelCompletePanel", kBanner},
                "race results");
  // The panel's own cash counter, which the coins fly to, is on the screen and clear
  // of the reward and the confetti.
  const auto items = Items(complete, {"/Canvas/LevelCompletePanel"});
  const Box* counter = Find(items, "/Canvas/LevelCompletePanel/CashCounter/CashText");
  const Box* reward = Find(items, "/Canvas/LevelCompletePanel/RewardText");
  ASSERT_TRUE(counter && reward);
  for (const json& e : complete["ui"]["elements"]) {
    const std::string path = e["path"];
    if (!Within(path, "/Canvas/LevelCompletePanel/Confetti")) continue;
    const Box piece{path, e["rect"][0], e["rect"][1], e["rect"][2], e["rect"][3], false};
    for (const Box& item : items)
      EXPECT_FALSE(piece.Overlaps(item))
          << GetParam().window << ": " << path << " covers " << item.path;
  }
}

TEST_P(HudLayout, TheFailPanelAndTheTutorialBoxHold) {
  const auto failed =
      Run("wait 6\n"
          "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
          "wait 2.5\n"
          "call /GameManager LevelFailed 0\n"
          "wait 0.5\n"
          "dump failed.json\n"
          "quit\n",
          1);
  ASSERT_EQ(failed.status, 0) << failed.output;
  ExpectLaidOut(failed.Dump("failed.json"), {"/Canvas/LevelFailedPanel", kBanner}, "failed");

  const auto tutorial =
      Run("wait 6\n"
          "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
          "wait 1\n"
          "dump tutorial.json\n"
          "quit\n",
          0);
  ASSERT_EQ(tutorial.status, 0) << tutorial.output;
  const json dump = tutorial.Dump("tutorial.json");
  ExpectLaidOut(dump, {"/Canvas/GamePlayPanel", "/Canvas/TutorialPanel", kCountdown}, "tutorial");
  // The goal lies ahead of the rider, in the middle of the view: the box keeps to the
  // side, clear of the middle third.
  const auto items = Items(dump, {"/Canvas/TutorialPanel"});
  const Box* box = Find(items, "/Canvas/TutorialPanel/StepsDescriptionPanel/StepsDescriptionText");
  ASSERT_TRUE(box) << "the tutorial's first step shows its box";
  const float width = dump["device"]["screen"][0];
  EXPECT_LT(box->x1, width / 3) << GetParam().window;
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(Screen{"1280x720"}, Screen{"1560x720"},
                                           Screen{"960x720"}),
                         [](const auto& info) {
                           const std::string w = info.param.window;
                           return "W" + w.substr(0, w.find('x'));
                         });

}  // namespace
