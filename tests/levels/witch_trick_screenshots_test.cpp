// The Witch Trick level in a window, played with the keyboard: the start-up cut scene
// under the level's dusk sky, the witch leading along the ridge, the door before and
// after it opens on the room, and the witch's choice panel.
#include <gtest/gtest.h>

#include "practice_content.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

// The dusk sky's warm pink, far from the practice level's blue.
bool DuskSky(Rgb c) {
  return c.r > 150 && c.r > c.b + 30 && c.r > c.g + 30;
}
// The witch's cloak and hat: a deep violet.
bool Cloak(Rgb c) {
  return c.b > c.g + 12 && c.r > c.g + 4 && c.b < 110 && c.r < 100;
}
// The door's dark planks, and the room's back wall seen through the open doorway.
bool Planks(Rgb c) {
  return c.r >= 45 && c.r <= 75 && c.g < 40 && c.b < 40;
}
bool RoomWall(Rgb c) {
  return c.r >= 75 && c.r <= 110 && c.g >= 45 && c.g <= 70 && c.b >= 55 && c.b <= 80 && c.b > c.g;
}
bool Green(Rgb c) {
  return test::Tint{0.36f, 0.8f, 0.28f}.Matches(c);
}
bool Red(Rgb c) {
  return test::Tint{0.95f, 0.32f, 0.3f}.Matches(c);
}
bool Gold(Rgb c) {
  return test::Tint{1.0f, 0.86f, 0.3f}.Matches(c);
}

TEST(WitchTrickScreenshots, CutSceneLeadingWitchOpenDoorAndChoice) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const int row = test::LevelRow("assets/levels/witch_trick.json");
  const fs::path dir = test::ScreenshotFolder("witch_trick");
  const int status = test::RunWindowed(
      dir,
      "wait 1.5\n"
      "screenshot cutscene.png\n"
      "wait 3.2\n"
      "screenshot leading.png\n"
      "wait 3.3\n"
      "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
      "wait 0.5\n"
      // Running the ridge to the door, then in.
      "key down w\n"
      "key down left shift\n"
      "wait 7.5\n"
      "key up left shift\n"
      "key up w\n"
      "wait 0.8\n"
      "screenshot door.png\n"
      "tap /Canvas/GamePlayPanel/DoorOpenButton\n"
      "wait 1.2\n"
      "screenshot open.png\n"
      "key down w\n"
      "wait 2.5\n"
      "key up w\n"
      "wait 3.5\n"
      "screenshot choice.png\n"
      "quit\n",
      "--content " + test::LevelContent(row) + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto cutscene = test::LoadPicture(dir / "cutscene.png");
  const auto leading = test::LoadPicture(dir / "leading.png");
  const auto door = test::LoadPicture(dir / "door.png");
  const auto open = test::LoadPicture(dir / "open.png");
  const auto choice = test::LoadPicture(dir / "choice.png");
  ASSERT_EQ(cutscene.width, 1280);

  EXPECT_GT(cutscene.Count(0, 0, 1280, 60, DuskSky), 1280 * 60 / 3)
      << "the level's own sky above the house";
  EXPECT_GT(leading.Count(480, 120, 900, 420, Cloak), 1500) << "the witch walks ahead on the ridge";

  // Over the rider's head, the closed door fills the doorway; opened, it has swung in
  // and the doorway shows the room.
  EXPECT_GT(door.Count(560, 255, 690, 300, Planks), 3500);
  EXPECT_LT(door.Count(560, 255, 690, 300, RoomWall), 500);
  EXPECT_GT(open.Count(560, 255, 690, 300, RoomWall), 2500);
  EXPECT_LT(open.Count(560, 255, 690, 300, Planks), 2500);

  // The choice: the witch's question in gold, TAKE IT in red, NO, THANKS in green.
  EXPECT_GT(choice.Count(360, 450, 920, 530, Gold), 1500);
  EXPECT_GT(choice.Count(380, 600, 620, 665, Red), 8000);
  EXPECT_GT(choice.Count(660, 600, 900, 665, Green), 8000);
}

}  // namespace
