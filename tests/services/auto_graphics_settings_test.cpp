/*
 * Checks how a device is put into a quality class, how a class is applied, and how the start-up
 * lowers it when frames are slow. The first tests call the static methods directly; the last two
 * attach the component and step a world, reading its decisions from the log. Device data, quality
 * list, frame rate and time scale are shared by the whole process, so the fixture sets known
 * values first and puts them back afterwards.
 */
#include "services/auto_graphics_settings.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/world.h"
#include "log_messages.h"

namespace {
using Quality = AutoGraphicsSettings::QualityLevel;

// Five levels, cheapest first, as the game's own list has.
void FiveLevels() {
  std::vector<engine::QualityLevel> levels(5);
  for (int i = 0; i < 5; ++i) levels[i].name = "Q" + std::to_string(i);
  // Starts on the highest level, so a drop to a lower one is visible.
  engine::QualitySettings::Set(levels, 4);
}

class AutoGraphicsTest : public testing::Test {
 protected:
  engine::World world;
  AutoGraphicsTest() {
    FiveLevels();
    engine::Time::SetTargetFrameRate(-1);
  }
  ~AutoGraphicsTest() override {
    // Asks for the real device again, as the tests replace it with invented ones.
    engine::SystemInfo::Set(engine::SystemInfo::Detect());
    engine::QualitySettings::Set({engine::QualityLevel{}}, 0);
    engine::Time::SetTargetFrameRate(-1);
    engine::Time::SetTimeScale(1);
  }
};

TEST_F(AutoGraphicsTest, DeviceTableAndItsBoundaries) {
  struct Case {
    // Four processors or fewer give Low whatever the memory. Otherwise up to 2000 MB is Low, up to
    // 4000 Medium and more is High. The rows with 6000 MB and 8 processors would be High by those
    // numbers, so a lower result there comes from the graphics chip's name.
    int memoryMB, cpus;
    const char* gpu;
    Quality expected;
  } cases[] = {
      {8000, 4, "", Quality::Low},  // the processor count alone decides
      {8000, 5, "", Quality::High},
      {2000, 8, "", Quality::Low},
      {2001, 8, "", Quality::Medium},
      {4000, 8, "", Quality::Medium},
      {4001, 8, "", Quality::High},
      {3000, 8, "Some Other GPU", Quality::Medium},
      {6000, 8, "Adreno (TM) 640", Quality::Medium},
      {6000, 8, "Adreno 305", Quality::Low},
      {6000, 8, "Adreno (TM) 330", Quality::Medium},  // "adreno (tm) 3" is not "adreno 3"
      {6000, 8, "Mali-G76 MP10", Quality::Medium},
      {6000, 8, "Mali-400 MP", Quality::Low},
      {6000, 8, "PowerVR Rogue GE8320", Quality::Low},
      {6000, 8, "NVIDIA Tegra X1", Quality::Medium},
      {6000, 8, "llvmpipe (LLVM 15.0.6, 256 bits)", Quality::High},
  };
  for (const Case& c : cases) {
    engine::SystemInfo::Set({c.memoryMB, c.cpus, c.gpu});
    EXPECT_EQ(AutoGraphicsSettings::DetectQualityLevel(), c.expected)
        << c.memoryMB << " MB, " << c.cpus << " processors, \"" << c.gpu << "\"";
  }
}

TEST_F(AutoGraphicsTest, ApplyPicksTheListLevelAndFrameRate) {
  struct Case {
    Quality level;
    // Low, Medium and High take the first, middle and last of the five levels. Low runs first, so
    // High has to move the level from 2 to 4 and cannot pass on the fixture's starting value.
    int index, fps;
  } cases[] = {{Quality::Low, 0, 30}, {Quality::Medium, 2, 45}, {Quality::High, 4, 60}};
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    AutoGraphicsSettings::ApplyQualitySettings(c.level);
    const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.index);
    EXPECT_EQ(engine::Time::targetFrameRate(), c.fps);
    EXPECT_EQ(log, std::vector<std::string>{"info: Applied Quality: " +
                                            AutoGraphicsSettings::Name(c.level)});
  }
}

TEST_F(AutoGraphicsTest, AValueOutsideTheClassesChangesNothingButIsLogged) {
  testing::internal::CaptureStderr();
  // Leaves level 2 and 45 frames per second, which differ from the fixture's 4 and -1, so the
  // checks can tell "unchanged" from "reset". Its own log line is read and dropped.
  AutoGraphicsSettings::ApplyQualitySettings(Quality::Medium);
  testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  AutoGraphicsSettings::ApplyQualitySettings(static_cast<Quality>(7));
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(engine::Time::targetFrameRate(), 45);
  // A value without a name is logged as its number.
  EXPECT_EQ(log, std::vector<std::string>{"info: Applied Quality: 7"});
}

// The start-up waits 0.5 s, applies the device's class, then watches 10 s of frames.
TEST_F(AutoGraphicsTest, StartUpAppliesTheDeviceClassThenTheWatchJudgesTheAverage) {
  struct Case {
    // The bar is 25 frames per second and only an average below it drops the level: 25 stays, 24.9
    // does not.
    float frameSeconds;
    bool dropsToLow;
  } cases[] = {{1.0f / 25, false}, {1.0f / 24.9f, true}, {1.0f / 60, false}};
  for (const Case& c : cases) {
    engine::SystemInfo::Set({8000, 8, "llvmpipe"});
    // A world for each case, so the component of the case before is not stepped along.
    engine::World local;
    testing::internal::CaptureStderr();
    local.CreateObject("Graphics")->AddComponent<AutoGraphicsSettings>();
    // Covers the 0.5 s wait and the 10 s watch, with half a second to spare.
    for (float t = 0; t < 11.0f; t += c.frameSeconds) local.Step(c.frameSeconds);
    const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
    // Stops the test here if lines are missing, as the checks below index the first three.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "info: Applied Quality: High");
    EXPECT_EQ(log[1], "info: Graphics set to: High");
    EXPECT_EQ(log[2].rfind("info: Average FPS over 10s: ", 0), 0u) << log[2];
    // The average follows the last space; stof skips the space that substr keeps.
    const float average = std::stof(log[2].substr(log[2].rfind(' ')));
    EXPECT_NEAR(average, 1.0f / c.frameSeconds, 0.2f);
    if (c.dropsToLow) {
      // The drop adds the warning and the applied class, but no second "Graphics set to" line.
      ASSERT_EQ(log.size(), 5u);
      EXPECT_EQ(log[3], "warning: Low average FPS detected! Switching to Low Quality.");
      EXPECT_EQ(log[4], "info: Applied Quality: Low");
      EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    } else {
      EXPECT_EQ(log.size(), 3u) << 1.0f / c.frameSeconds;
      EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
    }
  }
}

// Paused frames count without time: a pause during the watch raises the average.
TEST_F(AutoGraphicsTest, PausedFramesCountWithoutTime) {
  engine::SystemInfo::Set({8000, 8, ""});
  testing::internal::CaptureStderr();
  world.CreateObject("Graphics")->AddComponent<AutoGraphicsSettings>();
  const float frame = 1.0f / 20;  // below the bar while the game runs
  // One second of play: the start-up wait passes and about half a second of the watch.
  for (int i = 0; i < 20; ++i) world.Step(frame);
  engine::Time::SetTimeScale(0);
  // These 200 frames add to the frame count but nothing to the watched time.
  for (int i = 0; i < 200; ++i) world.Step(frame);
  engine::Time::SetTimeScale(1);
  // Ten more seconds end the watch. About 400 frames over 10 s average near 40, where the 200
  // played frames alone would give 20 and a drop to Low.
  for (int i = 0; i < 200; ++i) world.Step(frame);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  // Three lines mean that neither the warning nor a second class was logged.
  ASSERT_EQ(log.size(), 3u) << log.back();
  EXPECT_EQ(log[2].rfind("info: Average FPS over 10s: ", 0), 0u);
  EXPECT_GT(std::stof(log[2].substr(log[2].rfind(' '))), 25.0f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
}

}  // namespace
