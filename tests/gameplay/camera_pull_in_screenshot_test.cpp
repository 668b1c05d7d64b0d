// The rider's camera in a window with scenery right behind the rider: it stands in
// front of a tree's trunk and then of the rock, so the rider fills the middle of the
// view instead of bark or the rock's face. The screenshot stays in the test's output folder for a
// look.
#include <gtest/gtest.h>

#include "practice_content.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

bool Tunic(Rgb c) {
  return c.b > 150 && c.r < 100 && c.g < 130;
}
bool Bark(Rgb c) {
  return c.r > 60 && c.r > c.g + 15 && c.g > c.b;
}
bool RockFace(Rgb c) {
  return c.r > 60 && c.r < 140 && std::abs(c.r - c.g) < 20 && c.b >= c.r && c.b - c.r < 30;
}

TEST(CameraScreenshots, TheCameraStandsInFrontOfScenery) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("camera_pull_in");
  // A tree, then the rock, put right behind the rider, and the view lowered to look
  // through them.
  const int status = test::RunWindowed(
      dir,
      // The opening cut scene skipped, as a player may, to keep the run short.
      "wait 0.5\n"
      "tap /Canvas/SkipCutSceneButton\n"
      "wait 1\n"
      "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
      "wait 0.5\n"
      "set /RiderHorse/ThirdPersonRig pitch 3\n"
      "move /Environment/Tree0 0 0 -2.5\n"
      "wait 1.5\n"
      "screenshot behind_tree.png\n"
      "move /Environment/Tree0 -49.87 6.23 -33.05\n"
      "move /PracticeLevel/Rock 0 1 -3\n"
      "wait 1.5\n"
      "screenshot behind_rock.png\n"
      "quit\n",
      "--content " + test::PracticeContent() + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto tree = test::LoadPicture(dir / "behind_tree.png");
  const auto rock = test::LoadPicture(dir / "behind_rock.png");
  ASSERT_EQ(rock.width, 1280);
  // The rider's back in the middle of the view, no trunk rising past the rider's head
  // and no rock face over the rider.
  EXPECT_GT(tree.Count(540, 300, 740, 580, Tunic), 7000);
  EXPECT_LT(tree.Count(540, 100, 740, 170, Bark), 200);
  EXPECT_GT(rock.Count(560, 300, 720, 560, Tunic), 12000);
  EXPECT_LT(rock.Count(400, 250, 880, 560, RockFace), 2000);
}

}  // namespace
