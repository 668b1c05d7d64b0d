// The Whispering level in a window, played as a player would in one run: the opening
// cut scene shows the glowing flower under the night sky, the play screen the stardust
// trail leading off to the horse, and the win the flower closed over the horse. The
// screenshots stay in the test's output folder for a look.
#include <gtest/gtest.h>

#include "practice_content.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

// The flower's violet-pink petals.
bool Petal(Rgb c) {
  return c.r > 140 && c.b > 150 && c.g < c.r - 30 && c.g < c.b - 30;
}
// The trail's pale blue glowing stones and their stardust.
bool Stardust(Rgb c) {
  return c.b > 190 && c.g > 170 && c.r > 130 && c.b >= c.r;
}
// A star's white point.
bool Star(Rgb c) {
  return c.r > 150 && c.g > 150 && c.b > 170;
}
// The night: deep blue-black sky and grass.
bool Night(Rgb c) {
  return c.r < 70 && c.g < 80 && c.b < 110;
}

TEST(WhisperingScreenshots, NightTrailAndTheFlowerTakingTheHorseIn) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("whispering");
  const int row = test::LevelRow("assets/levels/whispering.json");
  ASSERT_GE(row, 0);
  const int status = test::RunWindowed(
      dir,
      "wait 1.5\n"
      "screenshot startup.png\n"
      // The rest of the story skipped, as a player may, to keep the run short.
      "tap /Canvas/SkipCutSceneButton\n"
      "wait 1\n"
      "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
      "wait 1\n"
      "tap /Canvas/GamePlayPanel/PathOnButton\n"
      "wait 0.5\n"
      "screenshot trail.png\n"
      "stick along /RiderHorse/Horse/Destination/PathLine\n"
      "wait 11\n"
      "stick 0 0\n"
      "wait 0.5\n"
      "tap /Canvas/GamePlayPanel/MountButton\n"
      "wait 1.5\n"
      "stick 0 1\n"
      "wait 5\n"
      "stick 0 0\n"
      "wait 2.2\n"
      "screenshot flower.png\n"
      "quit\n",
      "--content " + test::LevelContent(row) + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto startup = test::LoadPicture(dir / "startup.png");
  const auto trail = test::LoadPicture(dir / "trail.png");
  const auto flower = test::LoadPicture(dir / "flower.png");
  ASSERT_EQ(flower.width, 1280);

  // The opening shot: the open flower in the middle of a dark night.
  EXPECT_GT(startup.Count(420, 180, 860, 460, Petal), 20000);
  EXPECT_GT(startup.Count(0, 0, 1280, 540, Night), 1280 * 540 / 2);
  // The play screen: stardust glowing on the ground ahead of the rider, under the night
  // sky with its stars (between the HUD's top buttons and the level's title).
  EXPECT_GT(trail.Count(560, 250, 820, 460, Stardust), 150);
  EXPECT_GT(trail.Count(0, 0, 1280, 120, Night), 1280 * 120 / 2);
  // A star is a few pixels across; the edge smoothing softens its rim below white.
  EXPECT_GT(trail.Count(240, 0, 480, 120, Star), 8);
  // The win: the petals have risen round the horse, a tall closed bud above its heart.
  EXPECT_GT(flower.Count(480, 60, 800, 360, Petal), 40000);
}

}  // namespace
