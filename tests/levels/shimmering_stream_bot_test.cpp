// The stream level played headless on the shipped content by bots that have only what
// a player has: the stick, taps and keys. The level has no guidance path (the rocks are
// the way, straight ahead), so the bots steer with the stick and hop with JUMP or Space.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::Shown;

constexpr const char* kLevel = "/ShimmeringStreamLevel";
constexpr const char* kRider = "/RiderHorse/Rider";
constexpr const char* kComplete = "/Canvas/LevelCompletePanel";
constexpr const char* kFailed = "/Canvas/LevelFailedPanel";
constexpr const char* kRespawnOffer = "/Canvas/RespawnPanel";

// The stream is the second row of the table; here it plays as a new player's first.
test::ScenarioRun Play(const std::string& script) {
  // Row 1 is a fixed index counted from zero, so moving the stream in the table means changing it
  // here.
  auto run =
      test::RunScenario(script, test::LevelContentArgs(1, {"--pref", "TutorialCompleted=int:1"}));
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value. A failed run is therefore still handed back and the test goes on.
  EXPECT_EQ(run.status, 0) << run.output;
  return run;
}

// Adds the slash itself, so the child is given without one: "Bridge" becomes
// "/ShimmeringStreamLevel/Bridge". A component suffix such as "WinCamera#CameraRig" passes through
// unchanged.
std::string In(const std::string& child) {
  return std::string(kLevel) + "/" + child;
}

// The rig the main camera renders through.
std::string LiveRig(const json& dump) {
  // The value is an object path, a # and the component type, for example
  // "/RiderHorse/ThirdPersonRig#OrbitRig".
  return FieldOf(ObjectAt(dump, "/Main Camera"), "CameraBrain", "liveRig").get<std::string>();
}

// Axis 1 is the height and axis 2 runs across the stream from the near bank to the far one.
float RiderAxis(const json& dump, int axis) {
  return ObjectAt(dump, kRider)["position"][axis].get<float>();
}

// The rider stands on the far bank, the win's view took over, the complete screen
// shows and the progress is stored.
void ExpectWon(const test::ScenarioRun& run) {
  const json far = run.Dump("far_bank.json");
  EXPECT_GT(RiderAxis(far, 2), 22.5f) << "across the water";
  // This bound and the one for a fallen rider, below -0.5, do not overlap, so no height can pass
  // as both.
  EXPECT_GT(RiderAxis(far, 1), -0.2f) << "up on the bank, not in the stream";
  EXPECT_TRUE(Shown(far, In("CutScenes/LevelCompleteCutScene")));
  EXPECT_TRUE(Shown(far, In("WinCamera")));
  // An active rig is not enough: the main camera must also have chosen it.
  EXPECT_EQ(LiveRig(far), In("WinCamera#CameraRig"));
  EXPECT_FALSE(Shown(far, In("FailCamera")));
  EXPECT_FALSE(Shown(far, In("WaterZone"))) << "once across, the stream fails nothing";
  const json won = run.Dump("won.json");
  EXPECT_TRUE(Shown(won, kComplete));
  // One, although the stream is row 1: this player had won nothing before.
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
}

// The rider lies in the stream at the failed point, seen through the fall's view.
void ExpectFallen(const json& dump) {
  EXPECT_TRUE(Shown(dump, In("FailCamera")));
  EXPECT_EQ(LiveRig(dump), In("FailCamera#CameraRig"));
  EXPECT_LT(RiderAxis(dump, 1), -0.5f) << "in the water";
  EXPECT_NEAR(RiderAxis(dump, 0), 6.0f, 0.5f) << "moved to the failed point";
  // Neither end panel shows, because the rider may still respawn or give up.
  EXPECT_FALSE(Shown(dump, kComplete));
  EXPECT_FALSE(Shown(dump, kFailed));
}

TEST(ShimmeringStreamBot, HopsOverTheBlueRocksToTheFarBankAndWins) {
  auto run = Play("bot_shimmering_stream_win.txt");
  const json description = run.Dump("description.json");
  EXPECT_TRUE(Shown(description, "/Canvas/LevelDescriptionPanel"));
  EXPECT_FALSE(Shown(description, "/Environment")) << "the stream has its own woods";
  // The horse's body is what is hidden; the horse object itself stays in the scene, and the hidden
  // horse test measures distances to it.
  EXPECT_FALSE(Shown(description, "/RiderHorse/Horse/Body")) << "the rider crosses alone";
  EXPECT_TRUE(Shown(description, "/Canvas/GamePlayPanel/RockPathButton"));
  EXPECT_TRUE(Shown(description, In("StreamSound"))) << "the stream is heard from the start";

  const json bank = run.Dump("near_bank.json");
  EXPECT_TRUE(Shown(bank, "/Canvas/GamePlayPanel/PlayerJumpButton/Hint"))
      << "the hint before the first gap";
  ExpectWon(run);
  EXPECT_FALSE(Shown(run.Dump("far_bank.json"), "/Canvas/GamePlayPanel/PlayerJumpButton/Hint"))
      << "the jump button put the hint away";
  // Each blue rock registered itself as the respawn point on the way.
  for (int rock = 0; rock < 5; ++rock)
    EXPECT_NE(run.Log().find("from BlueRock" + std::to_string(rock)), std::string::npos) << rock;
}

TEST(ShimmeringStreamBot, WalkingOffTheBankFallsInAndGivingUpFailsWithNothingStored) {
  auto run = Play("bot_shimmering_stream_fail.txt");
  const json fallen = run.Dump("fallen.json");
  ExpectFallen(fallen);
  // This dump has to be taken within those 3 s, and offer.json after them.
  EXPECT_FALSE(Shown(fallen, kRespawnOffer)) << "the offer comes 3 s after the fall";
  // The shared woods, hidden while the rider crosses, are back for the fall; a respawn hides them
  // again.
  EXPECT_TRUE(Shown(fallen, "/Environment"));
  EXPECT_TRUE(Shown(run.Dump("offer.json"), kRespawnOffer));

  const json failing = run.Dump("failing.json");
  EXPECT_FALSE(Shown(failing, kRespawnOffer));
  EXPECT_TRUE(Shown(failing, In("CutScenes/LevelFailedCutScene")))
      << "giving up tells the failed story";
  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(Shown(failed, kFailed));
  EXPECT_FALSE(failed["store"].contains("TotalCompletedLevels"));
  // The search text has no rock number, so a respawn point set by any of the blue rocks would be
  // found.
  EXPECT_EQ(run.Log().find("from BlueRock"), std::string::npos) << "no rock was reached";
}

TEST(ShimmeringStreamBot, FallsFromTheThirdRockRespawnsOnItAndThenWins) {
  auto run = Play("bot_shimmering_stream_respawn.txt");
  ExpectFallen(run.Dump("fallen.json"));
  EXPECT_TRUE(Shown(run.Dump("offer.json"), kRespawnOffer));

  const json back = run.Dump("respawned.json");
  EXPECT_FALSE(Shown(back, kRespawnOffer));
  EXPECT_FALSE(Shown(back, In("FailCamera")));
  EXPECT_EQ(LiveRig(back), "/RiderHorse/ThirdPersonRig#OrbitRig") << "seen from behind again";
  EXPECT_FALSE(Shown(back, "/Environment"));
  // Rocks are numbered from zero, so BlueRock2 is the third.
  EXPECT_NEAR(RiderAxis(back, 2), 16.0f, 0.5f) << "on BlueRock2, the last rock reached";
  // Allows about -0.25 to -0.05, well above the -0.5 that counts as lying in the water.
  EXPECT_NEAR(RiderAxis(back, 1), -0.15f, 0.1f) << "standing on its top";
  ExpectWon(run);
}

TEST(ShimmeringStreamBot, TheRocksButtonBridgesTheStreamAndTheRiderWalksAcross) {
  auto run = Play("bot_shimmering_stream_bridge.txt");
  const json growing = run.Dump("growing.json");
  // Fatal, because the scale read next needs the bridge to be in the dump.
  ASSERT_TRUE(Shown(growing, In("Bridge")));
  const float half = ObjectAt(growing, In("Bridge"))["scale"][1].get<float>();
  EXPECT_GT(half, 1.0f);
  // The bounds leave out both ends: the dump must catch the bridge after it has begun to grow and
  // before it reaches its full 550.
  EXPECT_LT(half, 550.0f) << "still growing";
  EXPECT_TRUE(Shown(growing, In("Stones/BlueRock0")));

  const json bridged = run.Dump("bridged.json");
  EXPECT_FLOAT_EQ(ObjectAt(bridged, In("Bridge"))["scale"][1].get<float>(), 550.0f);
  // The two kinds of rock end differently: the blue ones leave the scene, while the grey ones stay
  // and swap their whole shape for pieces.
  EXPECT_TRUE(ObjectAt(bridged, In("Stones/BlueRock0")).is_null()) << "the blue rocks are gone";
  EXPECT_TRUE(Shown(bridged, In("Stones/CrumblingRock0/Pieces"))) << "the grey ones broke";
  EXPECT_FALSE(Shown(bridged, In("Stones/CrumblingRock0/Whole")));

  const json crossing = run.Dump("on_bridge.json");
  EXPECT_GT(RiderAxis(crossing, 2), 10.5f) << "over the water";
  // Allows about -0.08 to 0.12, so a rider at the rock tops' height of -0.15 would fail.
  EXPECT_NEAR(RiderAxis(crossing, 1), 0.02f, 0.1f) << "on the deck";
  ExpectWon(run);
}

float FlatDistance(const json& dump, const std::string& a, const std::string& b) {
  const json p = ObjectAt(dump, a)["position"], q = ObjectAt(dump, b)["position"];
  return std::hypot(p[0].get<float>() - q[0].get<float>(), p[2].get<float>() - q[2].get<float>());
}

TEST(ShimmeringStreamBot, TheHiddenHorseNeitherStopsNorYieldsToTheRiderWalkingThroughIt) {
  auto run = Play("bot_shimmering_stream_hidden_horse.txt");
  const json atHorse = run.Dump("at_horse.json");
  // Shows that the rider really reached the horse; passing at a distance would prove nothing about
  // being stopped or pushing it.
  EXPECT_LT(FlatDistance(atHorse, kRider, "/RiderHorse/Horse"), 1.0f) << "the rider came to it";
  const json walkedOn = run.Dump("walked_on.json");
  for (const json* dump : {&atHorse, &walkedOn}) {
    EXPECT_FALSE(Shown(*dump, "/RiderHorse/Horse/Body"));
    // Checked on meeting and again after walking on, so a slow push would show too.
    EXPECT_LT(FlatDistance(*dump, "/RiderHorse/Horse", In("HorsePos")), 0.01f) << "not pushed";
  }
  // Both distances are taken from the rider's start. With the horse 5 away, the rider must end
  // more than 7 away, which a rider stopped at the horse would not reach.
  EXPECT_GT(FlatDistance(walkedOn, kRider, In("PlayerPos")),
            FlatDistance(walkedOn, In("HorsePos"), In("PlayerPos")) + 2.0f)
      << "the rider walked on through";
}

}  // namespace
