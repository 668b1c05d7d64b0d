// The automatic graphics quality in a small real window under Xvfb, paced in real time: each
// device class applies its level and frame rate, the window loop holds the frame rate
// to it, and the 10 s watch judges what the software renderer really manages (the top
// level may be too slow for it, and then drops to Low). One screenshot per class, with
// the countdown pill in its alarm, is kept for a reviewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "scenario.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

struct DeviceClass {
  const char* name;
  const char* device;
  int level, fps;
};
void PrintTo(const DeviceClass& c, std::ostream* out) {
  *out << c.name;
}

class GraphicsQualityWindow : public ::testing::TestWithParam<DeviceClass> {};

bool Light(test::Rgb c) {
  return c.r > 200 && c.g > 200 && c.b > 200;
}

TEST_P(GraphicsQualityWindow, HoldsTheClassFrameRateAndJudgesTheRealOne) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const DeviceClass c = GetParam();
  const fs::path dir = test::ScreenshotFolder(std::string("graphics_") + c.name);
  RecordProperty("screenshots", dir.string());
  const int status =
      test::RunWindowed(dir,
                        // Counted in frames: the cut scene runs in game time, and
                        // a loaded machine draws few frames a second.
                        "frames 40\n"
                        "tap /Canvas/SkipCutSceneButton\n"
                        "frames 40\n"
                        "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
                        "set @AutoAdController AdSpawnTime 19\n"
                        "wait 11\n"
                        "screenshot play.png\n"
                        "dump play.json\n"
                        "quit\n",
                        std::string("--paced --scene 2 --pref TutorialCompleted=int:1 "
                                    "--device ") +
                            c.device,
                        {640, 360});
  const std::string log = test::ReadText(dir / "log.txt");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << log;
  EXPECT_NE(log.find(std::string("\tGraphics set to: ") + c.name + "\n"), std::string::npos) << log;

  std::smatch found;
  ASSERT_TRUE(std::regex_search(log, found, std::regex("\tAverage FPS over 10s: ([0-9.]+)\n")))
      << log;
  const float average = std::stof(found[1]);
  RecordProperty("averageFps", found[1].str());
  // The loop never runs faster than the class's rate.
  EXPECT_GT(average, 0.0f);
  EXPECT_LE(average, c.fps + 1.0f) << c.name;

  const json dump = json::parse(test::ReadText(dir / "play.json"));
  const bool dropped = average < 25;
  EXPECT_EQ(
      log.find("\tLow average FPS detected! Switching to Low Quality.\n") != std::string::npos,
      dropped)
      << average;
  EXPECT_EQ(dump["render"]["qualityLevel"], dropped ? 0 : c.level) << average;
  EXPECT_EQ(dump["render"]["targetFrameRate"], dropped ? 30 : c.fps) << average;

  // The countdown pill shows the last seconds in light figures.
  const test::Shot play{test::LoadPicture(dir / "play.png"), dump};
  EXPECT_GT(play.Share("/Canvas/AutoAd/AutoAdPanel/TimerText", Light), 0.05);
  EXPECT_EQ(
      test::FieldOf(test::ObjectAt(dump, "/Canvas/AutoAd"), "AutoAdController", "IsAlarmStart"),
      true);
}

INSTANTIATE_TEST_SUITE_P(Classes, GraphicsQualityWindow,
                         ::testing::Values(DeviceClass{"Low", "memory=8000,cpus=4", 0, 30},
                                           DeviceClass{"Medium", "memory=3000,cpus=8", 2, 45},
                                           DeviceClass{"High", "memory=8000,cpus=8", 4, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
