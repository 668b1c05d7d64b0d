// The Path of Light level in a window: the winning bot play-through, with a screenshot
// at each of its dumps: the start-up cut scene over the glowing path, the ride along the
// glow, the level-complete cut scene in the ring of star crystals, and the complete
// panel.
#include <gtest/gtest.h>

#include <sstream>

#include "practice_content.h"
#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

// The bot's script with a screenshot NAME.png after each "dump NAME.json".
std::string WithScreenshots(const std::string& script) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line.rfind("dump ", 0) == 0 && line.size() > 10)
      out += "screenshot " + line.substr(5, line.size() - 10) + ".png\n";
  }
  return out;
}

// The glow: pale gold to mint, brighter than anything else on the ground at dusk.
bool Glow(Rgb c) {
  return c.r > 170 && c.g > 200 && c.b > 120 && c.g >= c.r - 10;
}
// The crystals' cool blue feet.
bool CrystalBlue(Rgb c) {
  return c.b > 200 && c.b > c.r + 60 && c.g > 90;
}
// The dusk sky's rose horizon.
bool DuskSky(Rgb c) {
  return c.r > 180 && c.r > c.g + 30 && c.b > c.g;
}
bool Light(Rgb c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}
bool BayCoat(Rgb c) {
  return c.r > 100 && c.r > c.g + 40 && c.g > c.b && c.b < 80;
}
bool Gold(Rgb c) {
  return test::Tint{1.0f, 0.86f, 0.3f}.Matches(c);
}

TEST(PathOfLightScreenshots, StartUpRideOnTheGlowAndWin) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("path_of_light");
  const int row = test::LevelRow("assets/levels/path_of_light.json");
  const int status = test::RunWindowed(
      dir, WithScreenshots(test::ScenarioText("bot_path_of_light_win.txt")),
      "--content " + test::LevelContent(row) + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto startup = test::LoadPicture(dir / "startup.png");
  const auto riding = test::LoadPicture(dir / "riding.png");
  const auto winCut = test::LoadPicture(dir / "win_cut.png");
  const auto won = test::LoadPicture(dir / "won.png");
  ASSERT_EQ(startup.width, 1280);

  // The opening shot looks down the glowing path winding away between its crystals,
  // over the story band typing its first line.
  EXPECT_GT(startup.Count(0, 0, 1280, 540, Glow), 50000);
  EXPECT_GT(startup.Count(0, 0, 1280, 540, CrystalBlue), 1500);
  EXPECT_GT(startup.Count(100, 560, 1180, 680, Light), 300);
  // Riding: the glow runs ahead under the horse, the crystals line it, and the rose
  // dusk sky stands over the valley.
  EXPECT_GT(riding.Count(380, 360, 900, 720, Glow), 40000);
  EXPECT_GT(riding.Count(560, 380, 720, 560, BayCoat), 1000);
  EXPECT_GT(riding.Count(0, 0, 1280, 360, CrystalBlue), 3000);
  EXPECT_GT(riding.Count(0, 0, 1280, 200, DuskSky), 40000);
  // The win: the star crystals stand round the horse, their gold stars over them.
  EXPECT_GT(winCut.Count(0, 0, 1280, 540, CrystalBlue), 10000);
  EXPECT_GT(winCut.Count(0, 0, 1280, 300, Gold), 600);
  // The complete panel's golden title.
  EXPECT_GT(won.Count(400, 125, 880, 195, Gold), 3000);
}

}  // namespace
