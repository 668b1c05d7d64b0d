// The rider's camera in a window with scenery right behind the rider: it stands in
// front of the rock, so the rider fills the middle of the view instead of the rock's
// face. The screenshot stays in the test's output folder for a look.
#include <gtest/gtest.h>

#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

bool Tunic(Rgb c) {
  return c.b > 150 && c.r < 100 && c.g < 130;
}
bool RockFace(Rgb c) {
  return c.r > 60 && c.r < 140 && std::abs(c.r - c.g) < 20 && c.b >= c.r && c.b - c.r < 30;
}

TEST(CameraScreenshots, TheCameraStandsInFrontOfScenery) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = fs::current_path() / "camera_pull_in_shots";
  // The rock put right behind the rider, and the view lowered to look through it.
  const int status = test::RunWindowed(dir,
                                       "wait 6\n"
                                       "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
                                       "wait 0.5\n"
                                       "move /PracticeLevel/Rock 0 1 -3\n"
                                       "set /RiderHorse/ThirdPersonRig pitch 3\n"
                                       "wait 1.5\n"
                                       "screenshot behind_rock.png\n"
                                       "quit\n",
                                       "--scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto shot = test::LoadPicture(dir / "behind_rock.png");
  ASSERT_EQ(shot.width, 1280);
  // The rider's back in the middle of the view, and no rock face over it.
  EXPECT_GT(shot.Count(560, 300, 720, 560, Tunic), 20000);
  EXPECT_LT(shot.Count(400, 250, 880, 560, RockFace), 2000);
}

}  // namespace
