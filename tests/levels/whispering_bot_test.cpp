// The Whispering level played headless on the shipped content by a bot that only has
// what a player has: the stick (following the drawn path where the level draws it),
// taps on the HUD and waits.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::ObjectAt;
using test::Shown;

// The root object of the level in the dumps; Part() puts it in front of the paths below it.
constexpr const char* kLevel = "/WhisperingLevel";

// The script is named by its file. The level's row is looked up by its asset path, so the tests
// don't depend on its place in the level table.
test::ScenarioRun Play(const std::string& script) {
  const int row = test::LevelRow("assets/levels/whispering.json");
  return test::RunScenario(script,
                           test::LevelContentArgs(row, {"--pref", "TutorialCompleted=int:1"}));
}

// Reads the first Animator among the object's components. With none, it records a failure and
// returns false, so the caller's own check fails too. The object must be in the dump: indexing a
// null json by key throws.
bool AnimatorOn(const json& dump, const std::string& path) {
  const json object = ObjectAt(dump, path);
  for (const json& component : object["components"])
    if (component["type"] == "Animator") return component["enabled"].get<bool>();
  ADD_FAILURE() << path << " has no animator";
  return false;
}

// For example, "Flower/Horse" becomes "/WhisperingLevel/Flower/Horse". The std::string is needed
// because two C strings can't be added.
std::string Part(const std::string& part) {
  return kLevel + std::string("/") + part;
}

TEST(WhisperingBot, FollowsTheTrailToTheHorseAndRidesIntoTheFlower) {
  auto run = Play("bot_whispering_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json atHorse = run.Dump("at_horse.json");
  EXPECT_TRUE(Shown(atHorse, "/Canvas/GamePlayPanel/MountButton")) << "the path led to the horse";
  const json mounted = run.Dump("mounted.json");
  // The path's end hangs on the horse, hence its place under /RiderHorse/Horse; mounting switches
  // it off.
  EXPECT_FALSE(Shown(mounted, "/RiderHorse/Horse/Destination")) << "riding, the path is off";

  // This dump has a window to hit. In the manager's test the flower's animator is still off 0.35 s
  // after the touch and on by 1.35 s, and the horse is gone between 6.25 and 6.45 s.
  const json flower = run.Dump("in_flower.json");
  EXPECT_TRUE(Shown(flower, Part("CutScenes/LevelCompleteCutScene")));
  ASSERT_TRUE(Shown(flower, Part("Flower/Horse"))) << "the flower holds the horse";
  const json heart = ObjectAt(flower, Part("Flower"))["position"];
  const json horse = ObjectAt(flower, Part("Flower/Horse"))["position"];
  EXPECT_NEAR(horse[0].get<float>(), heart[0].get<float>(), 0.05f) << "settled in its heart";
  EXPECT_NEAR(horse[2].get<float>(), heart[2].get<float>(), 0.05f);
  // Height is held tighter than x and z: a horse pulled 0.03 down to nearby ground would pass at
  // 0.05 but fails at 0.001.
  EXPECT_NEAR(horse[1].get<float>(), heart[1].get<float>(), 1e-3f) << "held where it was put";
  EXPECT_TRUE(AnimatorOn(flower, Part("Flower"))) << "the flower closes over the horse";
  // The win isn't stored while its cut scene plays; the count is 1 by won.json.
  EXPECT_FALSE(flower["store"].contains("TotalCompletedLevels"));
  // The ride passed every stardust star: the set is gathered, and wins nothing by itself.
  EXPECT_TRUE(test::FieldOf(ObjectAt(flower, Part("StardustStars")), "CollectableController",
                            "AllCollectables")
                  .empty());
  EXPECT_EQ(test::CoinsTaken(flower, Part("Coins")), 3) << "the walk to the horse passes three";
  EXPECT_FLOAT_EQ(flower["store"]["totalCash"]["value"].get<float>(), 100 + 3);

  const json won = run.Dump("won.json");
  EXPECT_TRUE(Shown(won, "/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(Shown(won, Part("Flower/Horse"))) << "the horse has vanished into the flower";
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
}

TEST(WhisperingBot, RidingIntoTheThornsLosesTheHorseAndStoresNothing) {
  auto run = Play("bot_whispering_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json caught = run.Dump("caught.json");
  EXPECT_TRUE(Shown(caught, Part("CutScenes/LevelFailedCutScene")));
  EXPECT_TRUE(Shown(caught, Part("FailedObjects/Horse")));
  // The set has swapped its vines for the cage, so the dump must come after both steps.
  EXPECT_FALSE(Shown(caught, Part("FailedObjects/Vines")));
  EXPECT_TRUE(Shown(caught, Part("FailedObjects/Cage")));
  EXPECT_NEAR(ObjectAt(caught, Part("FailedObjects/Horse"))["position"][1].get<float>(),
              ObjectAt(caught, Part("FailedObjects"))["position"][1].get<float>(), 1e-3f)
      << "held where it was put";

  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(Shown(failed, "/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(Shown(failed, "/Canvas/LevelCompletePanel"));
  // The dark wisp leapt onto the caught horse and took it away; its burst shows.
  EXPECT_EQ(ObjectAt(failed, Part("FailedObjects/Horse"))["scale"], json::array({0, 0, 0}));
  EXPECT_TRUE(Shown(failed, Part("CutScenes/LevelFailedCutScene/WispBurst")));
  EXPECT_TRUE(Shown(failed, "/RiderHorse/Rider")) << "the rider was put down and walked off";
  EXPECT_FALSE(failed["store"].contains("TotalCompletedLevels"));
  // Only the coins of the walk count: a lost level pays no reward.
  EXPECT_EQ(test::CoinsTaken(failed, Part("Coins")), 3);
  EXPECT_FLOAT_EQ(failed["store"]["totalCash"]["value"].get<float>(), 100 + 3);
  // The list holds the stars still to gather: empty after the winning ride, four left here.
  EXPECT_EQ(test::FieldOf(ObjectAt(failed, Part("StardustStars")), "CollectableController",
                          "AllCollectables")
                .size(),
            4u)
      << "the stars lie on the way to the flower, not to the thorns";
  // The level logs this line when it presses the dismount button for the rider, so it shows that
  // the script didn't have to.
  EXPECT_NE(run.Log().find("Button Pressed"), std::string::npos);
}

}  // namespace
