// The Witch Trick level played headless on the shipped content with only a player's
// inputs: walking the ridge to the house and choosing in the witch's room, falling
// off the ridge, and the witch leading the way at the start.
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

constexpr const char* kLevel = "/WitchTrickLevel";
constexpr const char* kRider = "/RiderHorse/Rider";
constexpr const char* kWitch = "/WitchTrickLevel/Witch1";

// The level's row is looked up by its asset path, so a test names only its script.
// TutorialCompleted is preset to 1 for every run, which gives the tests a common starting state.
test::ScenarioRun Play(const std::string& script) {
  const int row = test::LevelRow("assets/levels/witch_trick.json");
  return test::RunScenario(script,
                           test::LevelContentArgs(row, {"--pref", "TutorialCompleted=int:1"}));
}

std::string At(const std::string& path) {
  return kLevel + std::string("/") + path;
}

float Coordinate(const json& dump, const std::string& path, int axis) {
  return ObjectAt(dump, path)["position"][axis].get<float>();
}

float Distance(const json& dump, const std::string& a, const std::string& b) {
  float sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = Coordinate(dump, a, axis) - Coordinate(dump, b, axis);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// The dump is const, and indexing a const json object with an absent key is undefined in nlohmann,
// so contains asks about the key instead. The "store" object itself must be in the dump.
bool Stored(const json& dump, const std::string& key) {
  return dump["store"].contains(key);
}

std::string Story(const json& dump) {
  return FieldOf(ObjectAt(dump, "/Canvas/CutSceneStoryPanel/CutSceneStoryText"), "Text", "text");
}

// Walking the ridge, the door and the way in are the same for both choices.
void ExpectTheWayIn(const test::ScenarioRun& run) {
  // The dumps follow the rider inwards: at the closed door, after it opens, while entering and at
  // the choice. Callers assert a zero run status first, so a failed run ends the test before any
  // dump is read.
  const json door = run.Dump("at_door.json");
  EXPECT_FALSE(Shown(door, "/RiderHorse/Horse")) << "the rider walks alone";
  EXPECT_TRUE(Shown(door, "/Canvas/GamePlayPanel/DoorOpenButton"));
  EXPECT_GT(Coordinate(door, kRider, 2), 33.0f) << "the rider walked the ridge to the door";
  EXPECT_NEAR(Coordinate(door, kRider, 1), 0.0f, 0.2f) << "and kept on its top";
  EXPECT_FALSE(Shown(door, At("LevelObjects")));
  for (const char* idle : {"PathOnButton", "AttackButton"})
    EXPECT_FALSE(Shown(door, std::string("/Canvas/GamePlayPanel/") + idle)) << "nothing to do here";

  const json open = run.Dump("door_open.json");
  EXPECT_FALSE(Shown(open, "/Canvas/GamePlayPanel/DoorOpenButton"));
  EXPECT_FALSE(Shown(open, At("DoorCollider")));
  EXPECT_TRUE(Shown(open, At("LevelObjects")));
  EXPECT_EQ(FieldOf(ObjectAt(open, At("Door")), "Animator", "state"), "Open");
  // Index 1 is the turn about the vertical axis, in degrees. 255 is the same heading as -105, and
  // the tolerance accepts 254 to 256.
  const float swung = ObjectAt(open, At("Door/Leaf"))["rotation"][1].get<float>();
  EXPECT_NEAR(swung, 255.0f, 1.0f) << "the door has swung in on its hinge";

  const json entering = run.Dump("entering.json");
  EXPECT_FALSE(Shown(entering, "/Canvas/GamePlayPanel"));
  // The witches trade places here: the one from the ridge is hidden as the one in the room
  // appears, so the checks on either ending read Witch2.
  EXPECT_FALSE(Shown(entering, kWitch));
  EXPECT_TRUE(Shown(entering, At("Witch2")));
  EXPECT_TRUE(Shown(entering, At("InRoomCamera")));
  EXPECT_FALSE(Shown(entering, At("Canvas"))) << "the choice waits for the fade";

  const json choice = run.Dump("choice.json");
  EXPECT_TRUE(Shown(choice, At("Canvas")));
  EXPECT_TRUE(Shown(choice, kRider));
  EXPECT_LT(Distance(choice, kRider, At("InRoomPosition")), 0.2f) << "the rider stands in the room";
}

TEST(WitchTrickBot, SayingNoToTheAppleWinsAndStoresTheProgress) {
  auto run = Play("bot_witch_trick_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectTheWayIn(run);

  const json cut = run.Dump("win_cut.json");
  EXPECT_TRUE(Shown(cut, At("CutScenes/LevelCompleteCutScene")));
  EXPECT_FALSE(Shown(cut, At("Canvas")));
  EXPECT_FALSE(Shown(cut, At("LevelObjects/Room/Apple")));
  // The component is picked by position, so this relies on the waving one being first in Witch2's
  // list. A component added before it would make the check read another one's flag.
  EXPECT_EQ(ObjectAt(cut, At("Witch2"))["components"][0]["enabled"], true) << "the witch waves";
  // With start position 0, rfind can match at the beginning alone: it gives 0 for a text that
  // opens with these words and npos otherwise. The rest of the story can be reworded without
  // breaking the test.
  EXPECT_EQ(Story(cut).rfind("You said no", 0), 0u);
  // The key is absent while the cut scene plays and present in the next dump, which places the
  // saving between the two.
  EXPECT_FALSE(Stored(cut, "TotalCompletedLevels"));

  const json won = run.Dump("won.json");
  EXPECT_TRUE(Shown(won, "/Canvas/LevelCompletePanel"));
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
}

TEST(WitchTrickBot, TakingTheAppleFailsWithTheRiderCryingAndStoresNothing) {
  auto run = Play("bot_witch_trick_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectTheWayIn(run);

  const json cut = run.Dump("fail_cut.json");
  EXPECT_TRUE(Shown(cut, At("CutScenes/LevelFailedCutScene")));
  EXPECT_FALSE(Shown(cut, At("LevelObjects/Room/Apple")));
  EXPECT_EQ(FieldOf(ObjectAt(cut, kRider), "Animator", "controller"),
            "assets/anim/rider_crying.json");
  EXPECT_EQ(FieldOf(ObjectAt(cut, At("Witch2")), "Animator", "controller"),
            "assets/anim/rider_animator.json")
      << "the witch took the rider's way of moving";
  EXPECT_EQ(Story(cut).rfind("One bite", 0), 0u);

  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(Shown(failed, "/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(Shown(failed, "/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(Stored(failed, "TotalCompletedLevels"));
}

TEST(WitchTrickBot, SteppingOffTheRidgeShowsTheFailedPanelAtOnce) {
  auto run = Play("bot_witch_trick_fall.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json turning = run.Dump("turning.json");
  EXPECT_FALSE(Shown(turning, "/Canvas/LevelFailedPanel"));

  // The same state has to hold in both dumps, so a panel or rider that changes back after the fall
  // is caught. The trace names the dump a failure belongs to.
  for (const char* file : {"fallen.json", "after.json"}) {
    SCOPED_TRACE(file);
    const json fallen = run.Dump(file);
    EXPECT_TRUE(Shown(fallen, "/Canvas/LevelFailedPanel"));
    EXPECT_FALSE(Shown(fallen, kRider));
    EXPECT_LT(Coordinate(fallen, kRider, 1), -2.0f) << "down the gorge";
    EXPECT_FALSE(Shown(fallen, At("CutScenes/LevelFailedCutScene"))) << "no cut scene";
    EXPECT_FALSE(Stored(fallen, "TotalCompletedLevels"));
  }
}

std::string WitchState(const json& dump) {
  return FieldOf(ObjectAt(dump, kWitch), "WitchAIManager", "currentState");
}

// The state name can't tell the witch's first wait from her later one, as both read
// WaitingAtStart. The index can: it is 0 at first and above 0 once she has walked.
int WitchWaypoint(const json& dump) {
  return FieldOf(ObjectAt(dump, kWitch), "WitchAIManager", "currentWaypointIndex");
}

// She measures against the horse, hidden on the ledge by the rider's start: she sets off
// as the level begins, and once 10 m out she turns and waves the rider on.
TEST(WitchTrickBot, TheWitchLeadsAlongTheRidgeThenWaitsForTheRider) {
  auto run = Play("bot_witch_trick_witch.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json first = run.Dump("first.json");
  EXPECT_EQ(WitchState(first), "WaitingAtStart");
  EXPECT_EQ(WitchWaypoint(first), 0);
  EXPECT_EQ(FieldOf(ObjectAt(first, kWitch), "Animator", "state"), "Waving");

  const json leading = run.Dump("leading.json");
  EXPECT_EQ(WitchState(leading), "FollowPath");
  EXPECT_EQ(FieldOf(ObjectAt(leading, kWitch), "Animator", "state"), "Walk");
  EXPECT_GT(Coordinate(leading, kWitch, 2), Coordinate(first, kWitch, 2)) << "along the ridge";
  EXPECT_LT(Distance(leading, kWitch, "/RiderHorse/Horse"), 10.0f);

  const json waiting = run.Dump("waiting.json");
  EXPECT_EQ(WitchState(waiting), "WaitingAtStart");
  EXPECT_GT(WitchWaypoint(waiting), 0) << "she has left the start";
  EXPECT_EQ(FieldOf(ObjectAt(waiting, kWitch), "Animator", "state"), "Waving");
  const float out = Distance(waiting, kWitch, "/RiderHorse/Horse");
  EXPECT_GT(out, 10.0f);
  EXPECT_LT(out, 20.0f) << "not so far that she goes back";
  EXPECT_NEAR(Coordinate(waiting, kWitch, 1), 0.0f, 0.2f) << "on the ridge's top";

  // The rider walks past her; she keeps waiting where she stopped.
  const json passed = run.Dump("passed.json");
  // The margin of 2 along the ridge puts the rider clearly past her and not just level. If her
  // state still reads WaitingAtStart then, being overtaken has not set her walking again.
  EXPECT_GT(Coordinate(passed, kRider, 2), Coordinate(passed, kWitch, 2) + 2.0f);
  EXPECT_EQ(WitchState(passed), "WaitingAtStart");
  EXPECT_LT(Distance(passed, kWitch, "/WitchTrickLevel/Route/Waypoint2"), 1.5f);
}

}  // namespace
