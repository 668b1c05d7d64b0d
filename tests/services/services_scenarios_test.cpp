// The device services on the real content, headless: the device a run claims picks the
// graphics class, and the interstitial countdown on the gameplay HUD comes due, waits
// for an open panel, and stands still while paused or offline.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace {
using nlohmann::json;

constexpr const char* kCountdown = "/Canvas/AutoAd";
constexpr const char* kTimer = "/Canvas/AutoAd/AutoAdPanel/TimerText";

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

float TimeLeft(const json& dump) {
  return test::FieldOf(test::ObjectAt(dump, kCountdown), "AutoAdController", "AdSpawnTime");
}
std::string Timer(const json& dump) {
  return test::FieldOf(test::ObjectAt(dump, kTimer), "Text", "text");
}

// The first level with the tutorial done: its opening cut scene, then PLAY, with the
// countdown's period shortened before it starts.
std::string PlayWithPeriod(float seconds) {
  const std::string period = std::to_string(seconds);
  return "wait 16\n"
         "set @AutoAdController AdSpawnTime " +
         period + "\n" + "set @AutoAdController TotalSpawnTime " + period + "\n" +
         "tap /Canvas/LevelDescriptionPanel/PlayButton\n";
}

test::ScenarioRun Play(const std::string& script, const std::string& network = "lan") {
  return test::RunScenario(
      script, {"--scene", "2", "--pref", "TutorialCompleted=int:1", "--network", network});
}

TEST(DeviceClaim, PicksTheGraphicsClassEndToEnd) {
  struct Case {
    const char* device;
    const char* name;
    int level, fps;
  } cases[] = {
      {"memory=8000,cpus=4,gpu=llvmpipe", "Low", 0, 30},
      {"memory=8000,cpus=8,gpu=PowerVR Rogue GE8320", "Low", 0, 30},
      {"memory=8000,cpus=8,gpu=Mali-G76 MP10", "Medium", 2, 45},
      {"memory=3000,cpus=8", "Medium", 2, 45},
      {"memory=8000,cpus=8,gpu=llvmpipe", "High", 4, 60},
  };
  for (const Case& c : cases) {
    const auto run =
        test::RunScenario("wait 1\ndump menu.json\nquit\n", {"--scene", "1", "--device", c.device});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.Log(), std::string("\tApplied Quality: ") + c.name + "\n"), 1u)
        << c.device << "\n"
        << run.Log();
    EXPECT_EQ(Count(run.Log(), std::string("\tGraphics set to: ") + c.name + "\n"), 1u) << c.device;
    const json dump = run.Dump("menu.json");
    EXPECT_EQ(dump["render"]["qualityLevel"], c.level) << c.device;
    EXPECT_EQ(dump["render"]["targetFrameRate"], c.fps) << c.device;
    const std::string device = c.device;
    if (device.find("gpu=") != std::string::npos) {
      EXPECT_NE(device.find(dump["device"]["graphicsDeviceName"].get<std::string>()),
                std::string::npos)
          << device;
    }
  }
}

TEST(InterstitialCountdown, ComesDueStandsStillWhilePausedAndWaitsForAnOpenPanel) {
  const auto run = Play(PlayWithPeriod(6) +
                        "wait 1\n"
                        "dump counting.json\n"
                        "wait 5.5\n"
                        "dump due.json\n"
                        "tap /Canvas/GamePlayPanel/PauseButton\n"
                        "wait 0.5\n"
                        "dump paused.json\n"
                        "wait 10\n"
                        "dump still.json\n"
                        "tap /Canvas/PausePanel/ResumeButton\n"
                        "call /GameManager LevelFailed 0\n"
                        "wait 8\n"
                        "dump failed.json\n"
                        "quit\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const json counting = run.Dump("counting.json");
  EXPECT_TRUE(test::ObjectAt(counting, kCountdown + std::string("/AutoAdPanel"))["activeSelf"]);
  EXPECT_EQ(Timer(counting), "0:05");
  // Due once; the next period started at once.
  EXPECT_EQ(Count(run.Log(), "\tShow Interstitial AD\n"), 1u) << run.Log();
  const json due = run.Dump("due.json");
  const float afterDue = TimeLeft(due);
  EXPECT_GT(afterDue, 5.0f);
  // A six-second period lies wholly in the alarm's last ten seconds: the alarm sounds
  // once a period, for the one that came due and for the next.
  EXPECT_EQ(due["audio"]["started"]["audio/Alarm.wav"], 2) << due["audio"];
  const float paused = TimeLeft(run.Dump("paused.json"));
  EXPECT_EQ(TimeLeft(run.Dump("still.json")), paused);
  // The failed panel stays open: at zero the advert is put off by 20 s instead.
  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(test::ObjectAt(failed, "/Canvas/LevelFailedPanel")["activeSelf"]);
  EXPECT_GT(TimeLeft(failed), 15.0f);
  EXPECT_LT(TimeLeft(failed), 20.0f);
}

TEST(InterstitialCountdown, StandsStillWithoutANetwork) {
  const auto run = Play(PlayWithPeriod(6) +
                            "wait 8\n"
                            "dump offline.json\n"
                            "quit\n",
                        "none");
  ASSERT_EQ(run.status, 0) << run.output;
  const json offline = run.Dump("offline.json");
  EXPECT_EQ(offline["device"]["reachability"], "NotReachable");
  EXPECT_EQ(TimeLeft(offline), 6.0f);
  EXPECT_EQ(Timer(offline), "100 %");
  EXPECT_EQ(Count(run.Log(), "Show Interstitial AD"), 0u);
}

}  // namespace
