// The main menu in a window, back after three hours away: the welcome-back panel, the
// home screen, the settings, the loading panel, the shop showing two riders, the
// not-enough panel and the level map. Each shot comes with a dump; each screen's
// controls must show their skin colour where the dump puts them.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using test::Rgb;
using test::Shot;
using test::Tint;
using namespace test::skin;

// The stage's middle, where the horse and its rider stand, as a row of colours.
int Differing(const test::Picture& a, const test::Picture& b) {
  int n = 0;
  for (int y = a.height / 4; y < a.height * 3 / 4; y += 2)
    for (int x = a.width / 3; x < a.width * 2 / 3; x += 2) {
      const Rgb p = a.At(x, y), q = b.At(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
    }
  return n;
}

TEST(MainMenuScreenshots, ShowEveryScreenInTheSkin) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("main_menu");
  const test::TempDir store("menu-screenshots");
  const fs::path data = store / "data";
  auto leave = test::RunScenario("menu_leave.txt", {"--scene", "1", "--data-dir", data.string(),
                                                    "--clock", "2026-03-01T10:00:00Z"});
  ASSERT_EQ(leave.status, 0) << leave.output;
  RecordProperty("screenshots", dir.string());
  const std::string shop = "tap /Canvas/CharacterSelectionPanel/";
  const int status = test::RunWindowed(
      dir,
      "wait 1\nscreenshot welcome.png\ndump welcome.json\n"
      "tap /Canvas/WelcomeBackPanel/CollectButton\nwait 3\nscreenshot home.png\ndump home.json\n"
      "tap /Canvas/MainMenuePanel/SettingsButton\nwait 0.5\n"
      "screenshot settings.png\ndump settings.json\ntap /Canvas/SettingsPanel/BackButton\n"
      "tap /Canvas/MainMenuePanel/PlayButton\nwait 1\nscreenshot loading.png\ndump loading.json\n"
      "wait 2\nscreenshot shop.png\ndump shop.json\n" +
          shop + "NextCharacter\nwait 0.6\nscreenshot shop2.png\ndump shop2.json\n" + shop +
          "Buy\nwait 0.5\nscreenshot notenough.png\ndump notenough.json\n"
          "tap /Canvas/NotEnoughPanel/CloseButton\n" +
          shop + "PreviousCharacter\nwait 0.5\n" + shop + "Select\n" + shop +
          "NextOfSelection\nwait 0.5\nscreenshot map.png\ndump map.json\nquit\n",
      "--scene 1 --pref TutorialCompleted=int:1 --clock 2026-03-01T13:00:00Z --data-dir " +
          data.string());
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  auto shot = [&](const std::string& name) {
    return Shot{test::LoadPicture(dir / (name + ".png")),
                json::parse(test::ReadText(dir / (name + ".json")))};
  };
  const std::string c = "/Canvas/";
  EXPECT_GT(shot("welcome").Share(c + "WelcomeBackPanel/CollectButton", kGreen), 0.5);
  const Shot home = shot("home");
  EXPECT_GT(home.Share(c + "MainMenuePanel/PlayButton", kOrange), 0.5);
  EXPECT_GT(home.Share(c + "MainMenuePanel/SettingsButton", kBlue), 0.4);
  EXPECT_GT(shot("settings").Share(c + "SettingsPanel/BackButton", kGreen), 0.5);
  EXPECT_GT(shot("loading").Share(c + "LoadingPanel/Loading/Bar/Fill", kOrange), 0.2);
  const Shot first = shot("shop"), second = shot("shop2");
  EXPECT_GT(first.Share(c + "CharacterSelectionPanel/NextCharacter", kPurple), 0.4);
  EXPECT_GT(second.Share(c + "CharacterSelectionPanel/Buy", kOrange), 0.4);
  // Another rider and horse on the stage.
  EXPECT_GT(Differing(first.picture, second.picture), 800);
  EXPECT_GT(shot("notenough").Share(c + "NotEnoughPanel/CloseButton", kGreen), 0.5);
  EXPECT_GT(shot("map").Share(c + "LevelManagerPanel/Levels/Level0", kGreen), 0.4);
}

}  // namespace
