// The game in a window under Xvfb on the demo scene: a script taps the HUD's button and
// its toggle, and screenshots show the sky, the lit and shadowed world in fog, the HUD
// with its rich text, and what the taps changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Picture;
using test::Rgb;

double Distance(Rgb a, Rgb b) {
  return std::sqrt(
      double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

bool SkyBlue(Rgb c) {
  return c.b > 200 && c.b > c.r + 30;
}
bool Red(Rgb c) {
  return c.r > 120 && c.r > 1.8 * c.g && c.r > 1.8 * c.b;
}
bool Green(Rgb c) {
  return c.g > 180 && c.r < 100 && c.b < 120;
}
bool White(Rgb c) {
  return c.r > 220 && c.g > 220 && c.b > 220;
}
bool Yellow(Rgb c) {
  return c.r > 200 && c.g > 160 && c.b < 100;
}

TEST(WindowedSmoke, TheDemoSceneShowsTheWorldTheHudAndWhatTheTapsDid) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("render_demo");
  const int status = test::RunWindowed(dir,
                                       "frames 10\n"
                                       "screenshot before.png\n"
                                       "tap /Canvas/PlayButton\n"
                                       "frames 2\n"
                                       "screenshot clicked.png\n"
                                       "tap /Canvas/Hud/FogToggle\n"
                                       "frames 1\n"
                                       "screenshot clear.png\n"
                                       "dump state.json\n"
                                       "quit\n",
                                       "--scene 3");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const Picture before = test::LoadPicture(dir / "before.png");
  const Picture clicked = test::LoadPicture(dir / "clicked.png");
  const Picture clear = test::LoadPicture(dir / "clear.png");
  ASSERT_EQ(before.width, 1280);
  ASSERT_EQ(before.height, 720);

  EXPECT_TRUE(SkyBlue(before.At(640, 150)));
  EXPECT_TRUE(SkyBlue(before.At(100, 60)));
  // The red box's lit side, and its shadow darkening the sunlit grass beside it.
  EXPECT_TRUE(Red(before.At(880, 360)));
  EXPECT_TRUE(Red(before.At(800, 380)));
  EXPECT_LT(before.At(720, 395).g + 40, before.At(600, 470).g);
  // The fog: the far grass is near the fog's colour, the near grass is not; without
  // fog the far grass is green again.
  const Rgb fogColor{199, 219, 242};
  EXPECT_LT(Distance(before.At(640, 225), fogColor) * 2, Distance(before.At(300, 480), fogColor));
  EXPECT_GT(Distance(clear.At(640, 225), fogColor), Distance(before.At(640, 225), fogColor) + 30);

  // The HUD: its panel, the title's white and coloured rich text, the button.
  const Rgb panel = before.At(400, 620);
  EXPECT_LT(panel.r, 60);
  EXPECT_GT(panel.b, panel.r + 30);
  EXPECT_GT(before.Count(36, 510, 440, 556, White), 150);
  EXPECT_GT(before.Count(190, 510, 310, 556, Yellow), 80);
  EXPECT_GT(before.Count(1030, 620, 1250, 690, White), 150);  // "PLAY"

  // The tap ran the button's bindings: the badge shows and the status label changed.
  EXPECT_FALSE(Green(before.At(560, 40)));
  EXPECT_TRUE(Green(clicked.At(560, 40)));
  const auto state = nlohmann::json::parse(test::ReadText(dir / "state.json"));
  EXPECT_EQ(test::FieldOf(test::ObjectAt(state, "/Canvas/Status"), "Text", "text"), "Clicked!");
  EXPECT_EQ(test::FieldOf(test::ObjectAt(state, "/Canvas/Hud/FogToggle"), "Toggle", "isOn"), false);
  EXPECT_EQ(state["render"]["fog"], false);
  EXPECT_NE(state["device"]["graphicsDeviceName"], "Null Device");
}

TEST(WindowedSmoke, AHeadlessScreenshotStopsTheScriptWithAMessage) {
  auto run = test::RunScenario("frames 1\nscreenshot shot.png\n", {"--scene", "3"},
                               {"screenshot needs a window"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("screenshot needs a window, and this run is headless"),
            std::string::npos)
      << run.output;
}

}  // namespace
