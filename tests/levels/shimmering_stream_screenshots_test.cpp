// The stream level in a window, in one run: the start-up story over the stream, a fall
// into the water seen through the fall's view, hopping on the blue rocks after the
// respawn, the bridge growing while the grey rocks break, and the win's story. The
// screenshots stay in build/tests/screenshots/shimmering_stream for a reviewer.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using test::Rgb;

// The stream's water: a clear mid blue, shaded by the light and the fog.
bool Water(Rgb c) {
  return c.b > 150 && c.b > c.r + 70 && c.r < 130 && c.g < c.b - 20;
}
// The blue rocks glowing: a bright sky blue to cyan.
bool Glow(Rgb c) {
  return c.b > 225 && c.g > 150 && c.r < 190 && c.g < c.b - 10 && c.r < c.g - 15;
}
// The bridge's planks.
bool Wood(Rgb c) {
  return c.r > c.g + 15 && c.g > c.b + 10 && c.r > 90;
}

struct Shot {
  test::Picture picture;
  json dump;
  // The share of the picture above the HUD's bottom row that passes `test`.
  template <class F>
  double Share(F test) const {
    const int bottom = picture.height * 3 / 4;
    return static_cast<double>(picture.Count(0, 0, picture.width, bottom, test)) /
           (picture.width * bottom);
  }
};

constexpr const char* kScript =
    "wait 2.5\n"
    "screenshot startup.png\n"
    "dump startup.json\n"
    "tap /Canvas/SkipCutSceneButton\n"
    "wait 1\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 1\n"
    // Straight off the near bank, without a hop.
    "stick 0 1\n"
    "wait 4.6\n"
    "stick 0 0\n"
    "wait 0.8\n"
    "screenshot fall.png\n"
    "dump fall.json\n"
    "wait 2.5\n"
    "tap /Canvas/RespawnPanel/RespawnButton\n"
    "wait 1.5\n"
    // From the start mark onto the first two blue rocks.
    "stick 0 1\n"
    "frames 196\n"
    "tap /Canvas/GamePlayPanel/PlayerJumpButton\n"
    "frames 65\n"
    "key down space\n"
    "key up space\n"
    "frames 50\n"
    "screenshot rocks.png\n"
    "dump rocks.json\n"
    "frames 10\n"
    "stick 0 0\n"
    "wait 0.5\n"
    // The bridge grows under the rider and the rocks break round it.
    "tap /Canvas/GamePlayPanel/RockPathButton\n"
    "wait 2.7\n"
    "screenshot breaking.png\n"
    "dump breaking.json\n"
    "stick 0 1\n"
    "wait 5.5\n"
    "stick 0 0\n"
    "wait 1\n"
    "screenshot win.png\n"
    "dump win.json\n"
    "quit\n";

TEST(ShimmeringStreamScreenshots, StoryFallRocksBridgeAndWin) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("shimmering_stream");
  RecordProperty("screenshots", dir.string());
  const int status = test::RunWindowed(
      dir, kScript,
      "--content " + test::LevelContent(1) + " --scene 2 --pref TutorialCompleted=int:1");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  auto shot = [&](const std::string& name) {
    return Shot{test::LoadPicture(dir / (name + ".png")),
                json::parse(test::ReadText(dir / (name + ".json")))};
  };
  auto shown = [](const Shot& s, const std::string& path) {
    const json object = test::ObjectAt(s.dump, path);
    return !object.is_null() && object["activeSelf"].get<bool>();
  };

  const Shot startup = shot("startup");
  EXPECT_TRUE(shown(startup, "/ShimmeringStreamLevel/CutScenes/StartUpCutScene"));
  EXPECT_GT(startup.Share(Water), 0.03) << "the story opens over the stream";
  EXPECT_GT(startup.Share(Glow), 0.003) << "and its blue rocks";

  const Shot fall = shot("fall");
  EXPECT_TRUE(shown(fall, "/ShimmeringStreamLevel/FailCamera"));
  EXPECT_GT(fall.Share(Water), 0.2) << "the fall's view looks down on the water";

  const Shot rocks = shot("rocks");
  EXPECT_GT(rocks.Share(Water), 0.1);
  EXPECT_GT(rocks.Share(Glow), 0.005) << "the rocks under the rider glow";

  const Shot breaking = shot("breaking");
  EXPECT_GT(breaking.Share(Wood), 0.03) << "the bridge spans the water";
  const json piece =
      test::ObjectAt(breaking.dump, "/ShimmeringStreamLevel/Stones/CrumblingRock0/Pieces/Piece0");
  ASSERT_FALSE(piece.is_null());
  EXPECT_GT(piece["position"][1].get<float>(), -0.15f) << "the pieces fly up off the rock";

  const Shot win = shot("win");
  EXPECT_TRUE(shown(win, "/ShimmeringStreamLevel/CutScenes/LevelCompleteCutScene"));
  EXPECT_GT(win.Share(Water), 0.05) << "the win looks back over the stream";
}

}  // namespace
