// The Broken Starlight level in a window, in one run: the start-up cut scene over the
// net, the path to the stick, the net worked by hand until the level is lost, then a
// restart, the laser on the net and the ride to the win. The walking is skipped (the
// bots walk it headless) and the meter runs fast, so the run stays short.
#include <gtest/gtest.h>

#include "../support/practice_content.h"
#include "../support/windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

bool NetCord(Rgb c) {
  return c.r > 110 && c.b > 170 && c.g < 110;
}
bool Beam(Rgb c) {
  return c.b > 200 && c.g > 200 && c.r < 170;
}
bool PathGlow(Rgb c) {
  return c.r > 170 && c.g > 170 && c.b < 170 && c.r - c.b > 40;
}
bool FailedTitle(Rgb c) {
  return test::Tint{1.0f, 0.75f, 0.7f}.Matches(c);
}
bool Gold(Rgb c) {
  return test::Tint{1.0f, 0.86f, 0.3f}.Matches(c);
}

constexpr const char* kScript =
    "wait 2.5\n"
    "screenshot startup.png\n"
    "tap /Canvas/SkipCutSceneButton\n"
    "wait 1\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 0.5\n"
    "tap /Canvas/GamePlayPanel/PathOnButton\n"
    "wait 1\n"
    "screenshot path.png\n"
    // Lost: the stick picked, the net pulled at by hand from close by.
    "move /RiderHorse/Rider -6 0 9.6\n"
    "wait 0.5\n"
    "tap /Canvas/GamePlayPanel/PickButton\n"
    "wait 0.3\n"
    "move /RiderHorse/Rider 3.5 0 25.2\n"
    "set /BrokenStarlightLevel decreaseRate 40\n"
    "wait 0.5\n"
    "press /Canvas/GamePlayPanel/HandButton\n"
    "wait 1.6\n"
    "release /Canvas/GamePlayPanel/HandButton\n"
    "wait 1.6\n"
    "screenshot failing.png\n"
    "wait 3.5\n"
    "screenshot failed.png\n"
    // Again, and won: the laser from a few steps away, then up on the freed unicorn.
    "tap /Canvas/LevelFailedPanel/RestartButton\n"
    "wait 2.5\n"
    "tap /Canvas/SkipCutSceneButton\n"
    "wait 1\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 0.5\n"
    "move /RiderHorse/Rider -6 0 9.6\n"
    "wait 0.5\n"
    "tap /Canvas/GamePlayPanel/PickButton\n"
    "wait 0.3\n"
    "move /RiderHorse/Rider 2 0 22\n"
    "set /BrokenStarlightLevel decreaseRate 40\n"
    "wait 0.5\n"
    "press /Canvas/GamePlayPanel/LaserButton\n"
    "wait 0.8\n"
    "screenshot laser.png\n"
    "wait 0.8\n"
    "release /Canvas/GamePlayPanel/LaserButton\n"
    "wait 0.3\n"
    "move /RiderHorse/Rider 3.6 0 27\n"
    "wait 0.7\n"
    "tap /Canvas/GamePlayPanel/MountButton\n"
    "wait 0.8\n"
    "tap /Canvas/GamePlayPanel/RideButton\n"
    "wait 8\n"
    "screenshot won.png\n"
    "quit\n";

TEST(BrokenStarlightScreenshots, TheNetTheBeamTheLossAndTheWin) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("broken_starlight");
  const int status = test::RunWindowed(
      dir, kScript,
      "--content " + test::LevelContent(0) + " --scene 2 --pref TutorialCompleted=int:1",
      {960, 540});
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto startup = test::LoadPicture(dir / "startup.png");
  ASSERT_EQ(startup.width, 960);
  // The start-up cut scene frames the unicorn under the net's glowing cords.
  EXPECT_GT(startup.Count(0, 0, 960, 540, NetCord), 1500);
  // The path glows from the rider toward the stick's beacon.
  EXPECT_GT(test::LoadPicture(dir / "path.png").Count(330, 190, 480, 330, PathGlow), 500);
  // Close on the tightening net as the level is lost, then the failed panel.
  EXPECT_GT(test::LoadPicture(dir / "failing.png").Count(0, 0, 960, 540, NetCord), 5000);
  EXPECT_GT(test::LoadPicture(dir / "failed.png").Count(300, 120, 660, 190, FailedTitle), 1500);
  // The beam runs from the stick into the net.
  EXPECT_GT(test::LoadPicture(dir / "laser.png").Count(0, 0, 960, 540, Beam), 250);
  // Won: the complete panel's golden title.
  EXPECT_GT(test::LoadPicture(dir / "won.png").Count(280, 90, 680, 150, Gold), 2000);
}

}  // namespace
