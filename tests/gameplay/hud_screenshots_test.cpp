// The HUD in a window at 16:9, 19.5:9 and 4:3: screenshots of the level description,
// the play screen and the pause panel with the prompt banner showing, the win panel
// and the fail panel. Each shot comes with a dump; the pixels inside each dumped
// control's rectangle must show that control's skin colour, so the layout the dump
// reports is the one drawn, and nothing drawn on top hides a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice_content.h"
#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using test::Rgb;
using test::Shot;
using test::Tint;
using namespace test::skin;

constexpr Tint kBanner{0.12f, 0.1f, 0.32f};

bool Light(Rgb c) {
  return c.r > 215 && c.g > 215 && c.b > 215;
}

struct Window {
  int width, height;
};
void PrintTo(const Window& w, std::ostream* out) {
  *out << w.width << "x" << w.height;
}

class HudScreenshots : public ::testing::TestWithParam<Window> {};

void ExpectRace(const Shot& shot, const std::string& panel) {
  int leaders = 0;
  for (int id = 0; id < 8; ++id) {
    const std::string row = panel + "/Rows/Row" + std::to_string(id);
    EXPECT_GT(shot.Share(row + "/Score", Light), 0.003) << row;  // its digits are drawn
    if (!test::ObjectAt(shot.dump, row + "/FirstPlace/Trophy")["activeInHierarchy"].get<bool>())
      continue;
    ++leaders;
    EXPECT_GT(shot.Share(row + "/FirstPlace/Trophy", kGold), 0.15) << row;
  }
  EXPECT_EQ(leaders, 1) << panel;
}

TEST_P(HudScreenshots, ShowEachScreenInItsSkinAtEveryShape) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const Window w = GetParam();
  // A folder per shape, kept after the run for a reviewer to look at.
  const fs::path dir =
      test::ScreenshotFolder("hud_" + std::to_string(w.width) + "x" + std::to_string(w.height));
  RecordProperty("screenshots", dir.string());
  const int status = test::RunWindowed(
      dir,
      // The opening cut scene skipped, as a player may, to keep the run short.
      "wait 0.5\n"
      "tap /Canvas/SkipCutSceneButton\n"
      "wait 1\n"
      "screenshot description.png\n"
      "dump description.json\n"
      "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
      "wait 2.5\n"
      "screenshot play.png\n"
      "dump play.json\n"
      "tap /Canvas/GamePlayPanel/PauseButton\n"
      "wait 0.5\n"
      "screenshot pause.png\n"
      "dump pause.json\n"
      "tap /Canvas/PausePanel/ResumeButton\n"
      "call /GameManager LevelCompleteBtn\n"
      "wait 1.2\n"
      "screenshot complete_coins.png\n"
      "wait 1.5\n"
      "screenshot complete.png\n"
      "dump complete.json\n"
      "tap /Canvas/LevelCompletePanel/LeaderBoardButton\n"
      "wait 2\n"
      "screenshot results.png\n"
      "dump results.json\n"
      "tap /Canvas/LeaderBoardLevelCompletePanel/CloseButton\n"
      "call /Canvas/LevelCompletePanel SetActive false\n"
      "call /GameManager LevelFailed 0\n"
      "wait 0.5\n"
      "screenshot failed.png\n"
      "dump failed.json\n"
      "quit\n",
      "--content " + test::PracticeContent() + " --scene 2 --pref TutorialCompleted=int:1",
      {w.width, w.height});
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  auto shot = [&](const std::string& name) {
    return Shot{test::LoadPicture(dir / (name + ".png")),
                json::parse(test::ReadText(dir / (name + ".json")))};
  };
  const Shot description = shot("description"), play = shot("play"), pause = shot("pause"),
             complete = shot("complete"), results = shot("results"), failed = shot("failed");
  ASSERT_EQ(play.picture.width, w.width);
  ASSERT_EQ(play.picture.height, w.height);

  const std::string hud = "/Canvas/GamePlayPanel/";
  EXPECT_GT(description.Share("/Canvas/LevelDescriptionPanel/PlayButton", kOrange), 0.5);
  EXPECT_GT(description.Share("/Canvas/LevelDescriptionPanel/LevelDescriptionText", Light), 0.03);
  // The play screen's controls in their colours, and the banner with its message.
  const std::pair<const char*, Tint> controls[] = {
      {"PlayerRunButton", kGreen}, {"PlayerJumpButton", kOrange}, {"AttackButton", kPink},
      {"PathOnButton", kBlue},     {"PauseButton", kBlue},        {"SettingsButton", kBlue},
      {"Joystick/Handle", kOrange}};
  for (const auto& [name, tint] : controls) EXPECT_GT(play.Share(hud + name, tint), 0.4) << name;
  EXPECT_GT(play.Share("/Canvas/PromptMessage/Background", kBanner), 0.4);
  EXPECT_GT(play.Share("/Canvas/PromptMessage/PromptText", Light), 0.03);
  EXPECT_GT(play.Share(hud + "TopBar/CashCounter/Coin", kGold), 0.2);
  // Paused, the banner still shows, beside the panel's buttons.
  EXPECT_GT(pause.Share("/Canvas/PausePanel/ResumeButton", kGreen), 0.5);
  EXPECT_GT(pause.Share("/Canvas/PausePanel/RestartButton", kOrange), 0.5);
  EXPECT_GT(pause.Share("/Canvas/PausePanel/HomeButton", kBlue), 0.5);
  EXPECT_GT(pause.Share("/Canvas/PromptMessage/Background", kBanner), 0.4);
  // The win: the golden reward, the panel's own cash counter, NEXT and HOME.
  const std::string won = "/Canvas/LevelCompletePanel/";
  EXPECT_GT(complete.Share(won + "RewardText", kGold), 0.08);
  EXPECT_GT(complete.Share(won + "CashCounter/Coin", kGold), 0.2);
  EXPECT_GT(complete.Share(won + "NextButton", kGreen), 0.5);
  EXPECT_GT(complete.Share(won + "HomeButton", kBlue), 0.5);
  // The race: the small panel on the play screen and the results over the win, each
  // with its rows' white scores and the leader's golden trophy.
  ExpectRace(play, hud + "LeaderBoardPanel");
  ExpectRace(results, "/Canvas/LeaderBoardLevelCompletePanel");
  EXPECT_GT(results.Share("/Canvas/LeaderBoardLevelCompletePanel/Title", kGold), 0.08);
  EXPECT_GT(results.Share("/Canvas/LeaderBoardLevelCompletePanel/CloseButton", kBlue), 0.5);
  EXPECT_GT(failed.Share("/Canvas/LevelFailedPanel/RestartButton", kGreen), 0.5);
  EXPECT_GT(failed.Share("/Canvas/LevelFailedPanel/HomeButton", kBlue), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudScreenshots,
                         ::testing::Values(Window{1280, 720}, Window{1560, 720}, Window{960, 720}),
                         [](const auto& info) { return "W" + std::to_string(info.param.width); });

}  // namespace
