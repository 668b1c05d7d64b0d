// The Broken Starlight level played headless on the shipped content as a player
// would: the stick, the tap of the HUD buttons and the drawn path only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/practice_content.h"
#include "../support/scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;

constexpr const char* kLevel = "/BrokenStarlightLevel";
constexpr const char* kHud = "/Canvas/GamePlayPanel/";

// Row 0 of the table is this level: the shipped content plays it first.
test::ScenarioRun Play(const std::string& script) {
  return test::RunScenario(script,
                           test::LevelContentArgs(0, {"--pref", "TutorialCompleted=int:1"}));
}

bool Shown(const json& dump, const std::string& path) {
  const json object = ObjectAt(dump, path);
  EXPECT_FALSE(object.is_null()) << path;
  return !object.is_null() && object["activeSelf"].get<bool>();
}
bool Hud(const json& dump, const std::string& button) {
  return Shown(dump, kHud + button);
}
std::string At(const std::string& child) {
  return kLevel + ("/" + child);
}
float Meter(const json& dump) {
  return FieldOf(ObjectAt(dump, std::string(kHud) + "TrapMeter/Fill"), "Image", "fillAmount")
      .get<float>();
}
float Distance(const json& dump, const std::string& a, const std::string& b) {
  const json p = ObjectAt(dump, a)["position"], q = ObjectAt(dump, b)["position"];
  return std::hypot(p[0].get<float>() - q[0].get<float>(), p[2].get<float>() - q[2].get<float>());
}

TEST(BrokenStarlightBot, FindsTheStickLasersTheNetAndRidesOffWithTheUnicorn) {
  auto run = Play("bot_broken_starlight_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json atStick = run.Dump("at_stick.json");
  EXPECT_LT(Distance(atStick, "/RiderHorse/Rider", At("MagicStick")), 2.0f)
      << "the path led to the stick";
  EXPECT_TRUE(Hud(atStick, "PickButton"));

  const json picked = run.Dump("picked.json");
  EXPECT_FALSE(Hud(picked, "PickButton"));
  EXPECT_LT(Distance(picked, "/RiderHorse/Rider", At("MagicStick")), 1.0f)
      << "the stick is in hand";
  EXPECT_LT(Distance(picked, At("Destination"), "/RiderHorse/Horse"), 0.5f)
      << "the path turns to the net";

  const json inRange = run.Dump("in_range.json");
  EXPECT_TRUE(Hud(inRange, "LaserButton"));
  EXPECT_FALSE(Hud(inRange, "HandButton"));

  const json lasering = run.Dump("lasering.json");
  EXPECT_TRUE(Shown(lasering, At("MagicStick/StarlightBeam"))) << "the beam fires from the stick";
  EXPECT_GT(Meter(lasering), 0.5f);

  const json broken = run.Dump("broken.json");
  EXPECT_FLOAT_EQ(Meter(broken), 1.0f);
  EXPECT_FALSE(Shown(broken, std::string(kHud) + "TrapMeter"));
  EXPECT_TRUE(Shown(broken, At("Net/NetBurst")));
  EXPECT_FALSE(Shown(broken, At("Net/TrapNet"))) << "the burst hides the whole net";
  EXPECT_FALSE(Shown(broken, At("ActionTriggers")));

  EXPECT_TRUE(Hud(run.Dump("near_horse.json"), "MountButton"));
  EXPECT_TRUE(Hud(run.Dump("mounted.json"), "RideButton")) << "mounted, RIDE comes up";
  EXPECT_TRUE(Shown(run.Dump("win_cut.json"), At("CutScenes/LevelCompleteCutScene")));

  const json won = run.Dump("won.json");
  EXPECT_TRUE(Shown(won, "/Canvas/LevelCompletePanel"));
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  EXPECT_LT(Distance(won, "/RiderHorse/Horse", At("Waypoint")), 3.0f) << "the unicorn walked off";
}

TEST(BrokenStarlightBot, WorkingTheNetByHandTightensItAndLosesTheUnicorn) {
  auto run = Play("bot_broken_starlight_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json atNet = run.Dump("at_net.json");
  EXPECT_TRUE(Hud(atNet, "HandButton")) << "close to the net the hand takes over";
  EXPECT_FALSE(Hud(atNet, "LaserButton"));
  EXPECT_LT(Meter(run.Dump("working.json")), 0.5f);

  const json emptied = run.Dump("emptied.json");
  EXPECT_FLOAT_EQ(Meter(emptied), 0.0f);
  EXPECT_FALSE(Hud(emptied, "HandButton"));
  EXPECT_TRUE(Shown(emptied, At("CutScenes/LevelFailedCutScene")));

  const json tightened = run.Dump("tightened.json");
  EXPECT_FALSE(Shown(tightened, "/RiderHorse/Horse"));
  EXPECT_FLOAT_EQ(ObjectAt(tightened, At("Net/TrapNet"))["scale"][0].get<float>(), 0.8f);

  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(Shown(failed, "/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(failed["store"].contains("TotalCompletedLevels"))
      << "nothing is stored on a failure";
  EXPECT_FALSE(failed["store"].contains("totalCash"));
}
}  // namespace
