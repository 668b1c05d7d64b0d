// The Path of Light level played headless on the shipped content by a bot that uses only
// what a player has: the stick (following the guidance path while it is drawn), taps
// and waits. It wins by riding the glowing path to its end and fails by leaving it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::ShownInHierarchy;

// Scene path of the level's root object. In() puts it before child paths, and Script() reads the
// level's script component from the object itself.
constexpr const char* kLevel = "/PathOfLightLevel";
constexpr const char* kStory = "/Canvas/CutSceneStoryPanel/CutSceneStoryText";

// Looks the row up by the level's file, so the test holds no fixed table index. The exit status is
// not checked here; each test asserts it before it reads a dump, because the dumps of a failed run
// prove nothing.
test::ScenarioRun Play(const std::string& script) {
  const int row = test::LevelRow("assets/levels/path_of_light.json");
  return test::RunScenario(script,
                           test::LevelContentArgs(row, {"--pref", "TutorialCompleted=int:1"}));
}

// The path must begin with a slash: "/GateZone" becomes "/PathOfLightLevel/GateZone".
std::string In(const std::string& path) {
  return kLevel + path;
}

// Reads a field of the script on the level's root. The component name must match the dump exactly,
// lower-case "of" included. The value stays json, so callers convert it with get<bool>() or
// compare it with a string directly.
json Script(const json& dump, const std::string& field) {
  return FieldOf(ObjectAt(dump, kLevel), "PathofLightManager", field);
}

json Horse(const json& dump, const std::string& field) {
  return FieldOf(ObjectAt(dump, "/RiderHorse/Horse"), "Rigidbody", field);
}

// Measures on the ground plane: index 1, the height, is left out, so a mark lying lower or higher
// than the horse does not add to the distance. Points (0, 1, 0) and (3, 5, 4) are 5 apart.
double FlatDistance(const json& dump, const std::string& a, const std::string& b) {
  const json p = ObjectAt(dump, a)["position"], q = ObjectAt(dump, b)["position"];
  return std::hypot(p[0].get<double>() - q[0].get<double>(),
                    p[2].get<double>() - q[2].get<double>());
}

// With a start position of 0, rfind can match at the very beginning and nowhere else, which makes
// this a prefix test. The first words are enough, so the rest of the line does not matter.
bool StoryStartsWith(const json& dump, const std::string& text) {
  return FieldOf(ObjectAt(dump, kStory), "Text", "text").get<std::string>().rfind(text, 0) == 0;
}

// The ride to the glow is the same in both play-throughs: the guidance path leads on foot
// to the horse, then, mounted, to the gate stones; there it rests on the horse.
void ExpectTheRideToTheGlow(const test::ScenarioRun& run) {
  // On foot beside the horse, the mount button shows and the dismount button does not; the next
  // dump expects dismount to show.
  const json atHorse = run.Dump("at_horse.json");
  EXPECT_TRUE(ShownInHierarchy(atHorse, "/Canvas/GamePlayPanel/MountButton"))
      << "the horse offers a ride";
  EXPECT_FALSE(ShownInHierarchy(atHorse, "/Canvas/GamePlayPanel/DismountButton"));

  const json mounted = run.Dump("mounted.json");
  EXPECT_TRUE(Script(mounted, "isMount").get<bool>());
  // An object reference is dumped as its scene path, so it can be compared with a path string. The
  // path line checked next is a child of this same target.
  EXPECT_EQ(Script(mounted, "DestinationTarget"), In("/LevelStartPath/Destination"));
  EXPECT_TRUE(ShownInHierarchy(mounted, In("/LevelStartPath/Destination/PathLine")));
  EXPECT_TRUE(ShownInHierarchy(mounted, "/Canvas/GamePlayPanel/DismountButton"));
  EXPECT_FALSE(ShownInHierarchy(mounted, In("/GlowEdges"))) << "the edges sleep until the gate";

  const json onGlow = run.Dump("on_glow.json");
  // Passing the gate changes several things together: the flag is set, the edges and the hum wake,
  // the gate zone goes to sleep, and the guidance target moves to a child of the horse itself.
  EXPECT_TRUE(Script(onGlow, "isChecked").get<bool>());
  EXPECT_EQ(Script(onGlow, "DestinationTarget"), "/RiderHorse/Horse/Destination");
  EXPECT_TRUE(ShownInHierarchy(onGlow, In("/GlowEdges")));
  EXPECT_TRUE(ShownInHierarchy(onGlow, In("/Sounds/GlowHum")));
  EXPECT_FALSE(ShownInHierarchy(onGlow, In("/GateZone")));
}

TEST(PathOfLightBot, RidesTheGlowingPathToTheStarCrystalsAndWins) {
  // The dump names read below must match those the script writes, including the three that the
  // shared ride check reads.
  const auto run = Play("bot_path_of_light_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json startup = run.Dump("startup.json");
  EXPECT_TRUE(ShownInHierarchy(startup, In("/CutScenes/StartUpCutScene")));
  EXPECT_TRUE(StoryStartsWith(startup, "Dusk"));
  ExpectTheRideToTheGlow(run);

  // Halfway along, the horse is still on the light and nothing has ended.
  const json riding = run.Dump("riding.json");
  EXPECT_TRUE(ShownInHierarchy(riding, In("/GlowEdges")));
  EXPECT_FALSE(ShownInHierarchy(riding, In("/CutScenes/LevelFailedCutScene")));
  EXPECT_FALSE(Horse(riding, "isKinematic").get<bool>());
  EXPECT_GT(ObjectAt(riding, "/RiderHorse/Horse")["position"][2].get<double>(), 15.0);

  const json cut = run.Dump("win_cut.json");
  EXPECT_TRUE(ShownInHierarchy(cut, In("/CutScenes/LevelCompleteCutScene")));
  EXPECT_TRUE(StoryStartsWith(cut, "The star"));
  // Kinematic with gravity off marks the win. The failed ride also ends kinematic but keeps
  // gravity on, so the two flags together tell the endings apart.
  EXPECT_TRUE(Horse(cut, "isKinematic").get<bool>());
  EXPECT_FALSE(Horse(cut, "useGravity").get<bool>());
  EXPECT_FALSE(ShownInHierarchy(cut, "/Canvas/GamePlayPanel/Joystick"));
  EXPECT_FALSE(ShownInHierarchy(cut, "/RiderHorse/Horse/Destination/PathLine"));
  EXPECT_FALSE(ShownInHierarchy(cut, In("/GlowEdges"))) << "the walk off crosses no edge";
  EXPECT_TRUE(ShownInHierarchy(cut, In("/Sounds/StarChime")));
  EXPECT_FALSE(ShownInHierarchy(cut, In("/Sounds/GlowHum")));
  EXPECT_FALSE(ShownInHierarchy(cut, "/Canvas/LevelFailedPanel"));
  // Progress is not stored yet during the cut scene; it is there by the time of the won dump. The
  // key is tested with contains() because indexing a const json object with a missing key is
  // undefined.
  EXPECT_FALSE(cut["store"].contains("TotalCompletedLevels"));

  const json won = run.Dump("won.json");
  EXPECT_TRUE(ShownInHierarchy(won, "/Canvas/LevelCompletePanel"));
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  EXPECT_EQ(test::CoinsTaken(won, In("/Coins")), 8) << "the coins lie along the way";
  // Comparing two distances avoids tying the test to one exact spot: the horse may be anywhere on
  // its walk so long as it is nearer the waypoint than the complete point.
  EXPECT_LT(FlatDistance(won, "/RiderHorse/Horse", In("/Waypoint")),
            FlatDistance(won, "/RiderHorse/Horse", In("/LevelCompletePoint")))
      << "the horse walks on by itself";
}

TEST(PathOfLightBot, RidingOffTheGlowsEdgeFailsAndStoresNothing) {
  const auto run = Play("bot_path_of_light_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectTheRideToTheGlow(run);

  const json cut = run.Dump("fail_cut.json");
  EXPECT_TRUE(ShownInHierarchy(cut, In("/CutScenes/LevelFailedCutScene")));
  EXPECT_FALSE(ShownInHierarchy(cut, In("/CutScenes/LevelCompleteCutScene")));
  EXPECT_TRUE(StoryStartsWith(cut, "The glow"));
  // Stopped like the winning horse, but with gravity still on.
  EXPECT_TRUE(Horse(cut, "isKinematic").get<bool>());
  EXPECT_TRUE(Horse(cut, "useGravity").get<bool>());
  EXPECT_LT(FlatDistance(cut, "/RiderHorse/Horse", In("/LevelFailedPoint")), 5.0);
  EXPECT_FALSE(ShownInHierarchy(cut, "/Canvas/GamePlayPanel/Joystick"));
  EXPECT_FALSE(ShownInHierarchy(cut, In("/GlowEdges")));
  EXPECT_FALSE(ShownInHierarchy(cut, In("/StarRingZone"))) << "a lost ride cannot be won after all";
  EXPECT_FALSE(ShownInHierarchy(cut, In("/Sounds/GlowHum")));

  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(ShownInHierarchy(failed, "/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(ShownInHierarchy(failed, "/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(failed["store"].contains("TotalCompletedLevels"));
  // Only the coins picked up on the way count: a lost level pays no reward.
  EXPECT_EQ(test::CoinsTaken(failed, In("/Coins")), 3) << "the walk to the horse passes three";
  // 103 is the starting 100 plus the three coins. A win would add the level's reward of 100, as
  // the crystal test shows.
  EXPECT_FLOAT_EQ(failed["store"]["totalCash"]["value"].get<float>(), 100 + 3);
  EXPECT_FALSE(ShownInHierarchy(failed, In("/StarCrystals")))
      << "a lost ride gathers no more crystals";
}

TEST(PathOfLightBot, RidingBesideTheGlowToItsEndWinsNothing) {
  const auto run = Play("bot_path_of_light_beside.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  // The same checks run at two moments, so an ending that started late would be caught by the
  // second dump.
  for (const char* name : {"at_end.json", "later.json"}) {
    SCOPED_TRACE(name);
    const json dump = run.Dump(name);
    EXPECT_TRUE(ShownInHierarchy(dump, In("/GateZone"))) << "the gate was never passed";
    EXPECT_FALSE(Script(dump, "isChecked").get<bool>());
    EXPECT_FALSE(ShownInHierarchy(dump, In("/StarRingZone"))) << "the glow's end sleeps";
    EXPECT_FALSE(ShownInHierarchy(dump, In("/CutScenes/LevelCompleteCutScene")));
    EXPECT_FALSE(ShownInHierarchy(dump, In("/CutScenes/LevelFailedCutScene")));
    EXPECT_FALSE(Horse(dump, "isKinematic").get<bool>()) << "the ride goes on";
    EXPECT_FALSE(ShownInHierarchy(dump, "/Canvas/LevelCompletePanel"));
    EXPECT_FALSE(dump["store"].contains("TotalCompletedLevels"));
    const json crystals =
        FieldOf(ObjectAt(dump, In("/StarCrystals")), "CollectableController", "AllCollectables");
    // All six crystals must still be listed. This also keeps the loop below from passing just
    // because the list is empty.
    EXPECT_EQ(crystals.size(), 6u);
    for (const json& item : crystals) {
      // Each list entry is a crystal's scene path, so the object is fetched from the same dump to
      // look at its collider.
      const json crystal = ObjectAt(dump, item.get<std::string>());
      for (const json& component : crystal["components"]) {
        if (component["type"] == "BoxCollider") {
          EXPECT_FALSE(component["enabled"].get<bool>()) << item << " gathers nothing yet";
        }
      }
    }
  }
  // Gives the checks above their meaning: a bot stuck near the start would also have won and lost
  // nothing.
  EXPECT_LT(FlatDistance(run.Dump("at_end.json"), "/RiderHorse/Horse", In("/StarRingZone")), 4.0)
      << "the ride came to the glow's end";
}

// Reads the banner's text whether or not the banner is showing.
std::string Prompt(const json& dump) {
  return FieldOf(ObjectAt(dump, "/Canvas/PromptMessage/PromptText"), "Text", "text");
}

TEST(PathOfLightBot, GathersEveryStarCrystalOnTheGlowAndWinsShortOfTheRing) {
  const auto run = Play("bot_path_of_light_crystals.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json crystals = ObjectAt(run.Dump("halfway.json"), In("/StarCrystals"));
  // The half message comes 3 s after the third of six; the fourth is taken meanwhile.
  EXPECT_EQ(FieldOf(crystals, "CollectableController", "AllCollectables").size(), 2u);
  // The total stays at six while the list shrinks: four taken leaves the two counted above.
  EXPECT_EQ(FieldOf(crystals, "CollectableController", "TotalCollectables"), 6);
  EXPECT_EQ(Prompt(run.Dump("halfway.json")),
            "Half the star crystals gathered: keep to the light!");

  const json gathered = run.Dump("gathered.json");
  EXPECT_TRUE(
      FieldOf(ObjectAt(gathered, In("/StarCrystals")), "CollectableController", "AllCollectables")
          .empty());
  // Null means the object has left the scene, not that it is merely hidden.
  EXPECT_TRUE(ObjectAt(gathered, In("/StarCrystals/Item5")).is_null()) << "a taken crystal is gone";
  EXPECT_EQ(Prompt(gathered), "Every star crystal gathered: the path of light is yours!");
  EXPECT_FALSE(ShownInHierarchy(gathered, In("/CutScenes/LevelCompleteCutScene")))
      << "it waits 2 s";

  const json cut = run.Dump("win_cut.json");
  EXPECT_TRUE(ShownInHierarchy(cut, In("/CutScenes/LevelCompleteCutScene")));
  // The zone is still awake, so this win came from the crystals and not from reaching the ring.
  EXPECT_TRUE(ShownInHierarchy(cut, In("/StarRingZone")))
      << "the horse stands short of the star ring";
  // In the ring's win the horse is kinematic at this same point.
  EXPECT_FALSE(Horse(cut, "isKinematic").get<bool>()) << "the ring's own win never ran";

  const json won = run.Dump("won.json");
  EXPECT_TRUE(ShownInHierarchy(won, "/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(ShownInHierarchy(won, "/Canvas/LevelFailedPanel"));
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  EXPECT_EQ(won["statics"]["SaveDataManager.CurrentLevel"], 1);
  // Every coin of the ride, and the level's reward in shares as they reach the counter.
  EXPECT_EQ(test::CoinsTaken(won, In("/Coins")), 8);
  // 208 in all: 100 at the start, 8 coins and the reward of 100. The reward is added in shares, so
  // a small tolerance absorbs rounding in the sum.
  EXPECT_NEAR(won["store"]["totalCash"]["value"].get<double>(), 100 + 8 + 100, 0.01);
}

}  // namespace
