// The practice level in a window: screenshots of the opening cut scene with its story
// text, the level description, the HUD with the guidance path, riding at a gallop, and
// the complete panel.
#include <gtest/gtest.h>

#include "practice_content.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

bool Light(Rgb c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}
bool Orange(Rgb c) {
  return test::Tint{1.0f, 0.62f, 0.12f}.Matches(c);
}
bool Green(Rgb c) {
  return test::Tint{0.36f, 0.8f, 0.28f}.Matches(c);
}
bool Gold(Rgb c) {
  return test::Tint{1.0f, 0.86f, 0.3f}.Matches(c);
}
bool PathGlow(Rgb c) {
  return c.r > 200 && c.g > 200 && c.b > 100 && c.b < 200;
}
// The world dimmed behind a panel, or the panel's violet card.
bool Dimmed(Rgb c) {
  return c.r < 95 && c.g < 95;
}

bool Tunic(Rgb c) {
  return c.b > 150 && c.r < 100 && c.g < 130;
}
bool BayCoat(Rgb c) {
  return c.r > 100 && c.r > c.g + 40 && c.g > c.b && c.b < 80;
}

TEST(GameplayScreenshots, StoryDescriptionPathRidingAndCompletePanel) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("gameplay");
  const int status = test::RunWindowed(
      dir,
      "wait 1.5\n"
      "screenshot cutscene.png\n"
      "wait 4.5\n"
      "screenshot description.png\n"
      "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
      "wait 0.5\n"
      "tap /Canvas/GamePlayPanel/PathOnButton\n"
      "wait 1\n"
      "screenshot path.png\n"
      // To the horse, up into the saddle, and away at a gallop.
      "key down d\n"
      "wait 0.15\n"
      "key up d\n"
      "key down w\n"
      "wait 2.6\n"
      "key up w\n"
      "wait 0.3\n"
      "tap /Canvas/GamePlayPanel/MountButton\n"
      "wait 1\n"
      "key down w\n"
      "key down left shift\n"
      "wait 2.5\n"
      "screenshot riding.png\n"
      "key up left shift\n"
      "key up w\n"
      "call /GameManager LevelCompleteBtn\n"
      "wait 2.5\n"
      "screenshot complete.png\n"
      "quit\n",
      "--content " + test::PracticeContent() + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto cutscene = test::LoadPicture(dir / "cutscene.png");
  const auto description = test::LoadPicture(dir / "description.png");
  const auto path = test::LoadPicture(dir / "path.png");
  const auto riding = test::LoadPicture(dir / "riding.png");
  const auto complete = test::LoadPicture(dir / "complete.png");
  ASSERT_EQ(cutscene.width, 1280);

  // The story band along the bottom holds typed white letters; the skip button.
  EXPECT_GT(cutscene.Count(100, 560, 1180, 680, Light), 300);
  EXPECT_GT(cutscene.Count(1090, 30, 1230, 80, Orange), 3000);
  // The description's PLAY button and its white text.
  EXPECT_GT(description.Count(500, 475, 780, 552, Orange), 10000);
  EXPECT_GT(description.Count(0, 200, 1280, 450, Light), 1000);
  // The glowing path runs from the rider into the distance.
  EXPECT_GT(path.Count(560, 200, 720, 460, PathGlow), 100);
  // Seated on the horse in the middle of the view: the rider's tunic above the bay's
  // back, framed whole from behind.
  EXPECT_GT(riding.Count(560, 280, 720, 420, Tunic), 300);
  EXPECT_GT(riding.Count(560, 380, 720, 540, BayCoat), 1500);
  // The complete panel dims the world and shows its golden title and the NEXT button.
  EXPECT_GT(complete.Count(0, 0, 1280, 720, Dimmed), 600000);
  EXPECT_GT(complete.Count(400, 125, 880, 195, Gold), 3000);
  EXPECT_GT(complete.Count(660, 462, 885, 538, Green), 10000);
}

}  // namespace
