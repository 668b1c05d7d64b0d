// The gameplay scene played with keys and gamepad buttons only, through the HUD's
// shortcuts, on the real content.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::Shown;

// The rider moves under the saddle when mounted, so the path at which it is found tells riding
// from walking.
constexpr const char* kRider = "/RiderHorse/Rider";
constexpr const char* kSeated = "/RiderHorse/Horse/Body/Saddle/Rider";

// Looks the rider up at its on-foot path, so it suits only dumps taken while dismounted.
bool Running(const json& dump) {
  return FieldOf(ObjectAt(dump, kRider), "AnimalController", "running").get<bool>();
}

float Height(const json& dump) {
  return ObjectAt(dump, kRider)["position"][1].get<float>();
}

TEST(GameplayKeys, KeysAndGamepadButtonsPlayThroughTheHud) {
  auto run = test::RunScenario("gameplay_keys.txt",
                               test::PracticeArgs({"--pref", "TutorialCompleted=int:1"}));
  ASSERT_EQ(run.status, 0) << run.output;

  // One run plays the same steps twice, and the prefix picks the dumps: "running.json" for the
  // keys, "pad_running.json" for the gamepad.
  for (const char* prefix : {"", "pad_"}) {
    SCOPED_TRACE(prefix);
    const json running = run.Dump(prefix + std::string("running.json"));
    EXPECT_TRUE(Running(running)) << "held: runs";
    // The HUD offers the gait not in use: the walk button while running, the run button while
    // walking.
    EXPECT_TRUE(Shown(running, "/Canvas/GamePlayPanel/PlayerWalkButton"));
    // Compares with the height while running, so the result does not depend on how high the ground
    // is there.
    EXPECT_GT(Height(run.Dump(prefix + std::string("jumping.json"))), Height(running) + 0.3f);
    const json walking = run.Dump(prefix + std::string("walking.json"));
    EXPECT_FALSE(Running(walking)) << "released: walks";
    EXPECT_TRUE(Shown(walking, "/Canvas/GamePlayPanel/PlayerRunButton"));

    const json paused = run.Dump(prefix + std::string("paused.json"));
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_TRUE(Shown(paused, "/Canvas/PausePanel"));
    const json resumed = run.Dump(prefix + std::string("resumed.json"));
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_FALSE(Shown(resumed, "/Canvas/PausePanel"));
  }

  // From here on the steps are played once, so these dumps have no prefixed twin.
  EXPECT_TRUE(Shown(run.Dump("near_horse.json"), "/Canvas/GamePlayPanel/MountButton"));
  const json mounted = run.Dump("mounted.json");
  EXPECT_TRUE(Shown(mounted, kSeated));
  EXPECT_TRUE(Shown(mounted, "/Canvas/GamePlayPanel/DismountButton"));
  EXPECT_TRUE(Shown(run.Dump("settings.json"), "/Canvas/SettingsPanel"));
  const json closed = run.Dump("settings_closed.json");
  EXPECT_FALSE(Shown(closed, "/Canvas/SettingsPanel"));
  // Escape could also have opened the pause panel, so both its absence and a time scale of 1 are
  // checked.
  EXPECT_FALSE(Shown(closed, "/Canvas/PausePanel")) << "Escape closed the settings, not pausing";
  EXPECT_EQ(closed["timeScale"], 1.0);
  // Being found at the on-foot path again shows that the rider has left the saddle.
  EXPECT_TRUE(Shown(run.Dump("dismounted.json"), kRider));
}

}  // namespace
