// Once the tutorial completes on the second level, the play screen has every control
// the tutorial hid while it taught them, there and in the next session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "new_player_first_level.h"
#include "scenario.h"
#include "temp_dir.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::Shown;

constexpr const char* kRider = "/RiderHorse/Rider";
constexpr const char* kPlay = "/Canvas/GamePlayPanel/";

float Height(const json& dump) {
  return ObjectAt(dump, kRider)["position"][1].get<float>();
}

// The dumps of play_screen_controls.txt.
void ExpectEveryControlShownAndUsable(const test::ScenarioRun& run) {
  // This dump serves twice: it shows the screen with nothing pressed, and it gives the standing
  // height that the jump below is measured against.
  const json controls = run.Dump("controls.json");
  // These are EXPECTs, so a single run names every control that is missing instead of stopping at
  // the first.
  for (const char* control : {"PlayerJumpButton", "PlayerRunButton", "PathOnButton", "PauseButton",
                              "SettingsButton", "Joystick", "CameraMovePanel"})
    EXPECT_TRUE(Shown(controls, kPlay + std::string(control))) << control;
  EXPECT_FALSE(Shown(controls, "/Canvas/TutorialPanel"));

  EXPECT_GT(Height(run.Dump("jumping.json")), Height(controls) + 0.3f) << "Space jumps";
  const json running = run.Dump("running.json");
  // Pressing run must show in two places: the controller's own flag, and the walk button being up
  // on the screen.
  EXPECT_TRUE(FieldOf(ObjectAt(running, kRider), "AnimalController", "running").get<bool>());
  EXPECT_TRUE(Shown(running, kPlay + std::string("PlayerWalkButton")));
  EXPECT_TRUE(Shown(run.Dump("path.json"), kPlay + std::string("PathOffButton")));
  const json paused = run.Dump("paused.json");
  EXPECT_EQ(paused["timeScale"], 0.0);
  EXPECT_TRUE(Shown(paused, "/Canvas/PausePanel"));
  EXPECT_TRUE(Shown(run.Dump("settings.json"), "/Canvas/SettingsPanel"));
}

TEST(ControlsAfterTutorial, TheSecondLevelAndTheNextSessionHaveEveryControl) {
  // Both runs use this one directory, so the second session starts from what the first one saved.
  // It is declared ahead of them because it has to outlive both.
  const test::TempDir data("data");
  const std::vector<std::string> dataDir = {"--data-dir", data.path().string()};

  std::vector<std::string> road = {"--scene", "0"};
  road.insert(road.end(), dataDir.begin(), dataDir.end());
  const auto first =
      test::RunScenario(test::NewPlayerFirstLevel() + test::ScenarioPart("new_player_road.txt") +
                            test::ScenarioText("play_screen_controls.txt"),
                        road);
  ASSERT_EQ(first.status, 0) << first.output;
  const json completed = first.Dump("completed.json");
  // Levels count from 0, so 1 is the second level. These two checks stop the test if the tutorial
  // did not complete there, since the controls would then be judged in the wrong state.
  ASSERT_EQ(completed["statics"]["SaveDataManager.CurrentLevel"], 1) << "on the second level";
  ASSERT_EQ(completed["store"]["TutorialCompleted"]["value"], 1);
  {
    // The braces end this trace before the next session starts; without them a failure there would
    // carry both labels.
    SCOPED_TRACE("the level where the tutorial completes");
    ExpectEveryControlShownAndUsable(first);
  }

  // Scene 2 is the gameplay scene itself, so this session skips the boot bar and the menu and only
  // has to tap through the level description.
  std::vector<std::string> later = {"--scene", "2"};
  later.insert(later.end(), dataDir.begin(), dataDir.end());
  const auto next = test::RunScenario("wait 10\ntap /Canvas/LevelDescriptionPanel/PlayButton\n" +
                                          test::ScenarioText("play_screen_controls.txt"),
                                      later);
  ASSERT_EQ(next.status, 0) << next.output;
  SCOPED_TRACE("the next session");
  ExpectEveryControlShownAndUsable(next);
}

}  // namespace
