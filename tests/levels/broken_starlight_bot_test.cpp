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
using test::Shown;

constexpr const char* kLevel = "/BrokenStarlightLevel";
// Ends in a slash so that a control's name can be appended as it is, while kLevel has none and
// At() puts one in.
constexpr const char* kHud = "/Canvas/GamePlayPanel/";

// Row 0 of the table is this level: the shipped content plays it first.
test::ScenarioRun Play(const std::string& script) {
  // The pref marks the tutorial as done, so these runs start with the ordinary HUD. The tutorial
  // test leaves it out and gets the taught steps instead.
  return test::RunScenario(script,
                           test::LevelContentArgs(0, {"--pref", "TutorialCompleted=int:1"}));
}

// Tells whether the control shows, not whether it can be used; Enabled() further down answers the
// second question.
bool Hud(const json& dump, const std::string& button) {
  return Shown(dump, kHud + button);
}
std::string At(const std::string& child) {
  // The brackets matter: "/" + child makes a std::string first, whereas kLevel + "/" would add two
  // C strings and not compile.
  return kLevel + ("/" + child);
}
// The bar's fill runs from 0 to 1. It is a field of the image, so it can still be read once the
// meter is hidden, as the win test does.
float Meter(const json& dump) {
  return FieldOf(ObjectAt(dump, std::string(kHud) + "TrapMeter/Fill"), "Image", "fillAmount")
      .get<float>();
}
// Measures on the ground plane from x and z and leaves out the height at index 1. Offsets of 3 in
// x and 4 in z give 5, however high either object stands.
float Distance(const json& dump, const std::string& a, const std::string& b) {
  const json p = ObjectAt(dump, a)["position"], q = ObjectAt(dump, b)["position"];
  return std::hypot(p[0].get<float>() - q[0].get<float>(), p[2].get<float>() - q[2].get<float>());
}

// The script plays the whole level once and saves dumps on the way; the checks then follow that
// order, from the stick to the net to the ride.
TEST(BrokenStarlightBot, FindsTheStickLasersTheNetAndRidesOffWithTheUnicorn) {
  auto run = Play("bot_broken_starlight_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json atStick = run.Dump("at_stick.json");
  EXPECT_LT(Distance(atStick, "/RiderHorse/Rider", At("MagicStick")), 2.0f)
      << "the path led to the stick";
  EXPECT_TRUE(Hud(atStick, "PickButton"));

  const json picked = run.Dump("picked.json");
  EXPECT_FALSE(Hud(picked, "PickButton"));
  // The limit drops from 2 to 1 here: before the pick the rider merely stands near the stick,
  // after it the stick has to be with the rider.
  EXPECT_LT(Distance(picked, "/RiderHorse/Rider", At("MagicStick")), 1.0f)
      << "the stick is in hand";
  // The path's end has left the stick and now lies at the horse, which stands in the net.
  EXPECT_LT(Distance(picked, At("Destination"), "/RiderHorse/Horse"), 0.5f)
      << "the path turns to the net";

  const json inRange = run.Dump("in_range.json");
  EXPECT_TRUE(Hud(inRange, "LaserButton"));
  EXPECT_FALSE(Hud(inRange, "HandButton"));

  const json lasering = run.Dump("lasering.json");
  EXPECT_TRUE(Shown(lasering, At("MagicStick/StarlightBeam"))) << "the beam fires from the stick";
  // Half is the level the meter starts from, so more than 0.5 means that the laser has already
  // filled some of it.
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

  // Each coin on the way to the stick credits 1 as the rider walks through it.
  EXPECT_EQ(test::CoinsTaken(atStick, At("Coins")), 3);
  // The purse holds 100 before the walk, and three coins at 1 apiece make 103.
  EXPECT_FLOAT_EQ(atStick["store"]["totalCash"]["value"].get<float>(), 100 + 3);

  const json won = run.Dump("won.json");
  EXPECT_TRUE(Shown(won, "/Canvas/LevelCompletePanel"));
  // The store counts the win at once, by the time the level-complete panel shows.
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  EXPECT_EQ(test::CoinsTaken(won, At("Coins")), 5);
  // The 100 at the start, five coins and a reward of 100 make 205. The tolerance is for the cash
  // being stored as a floating-point number.
  EXPECT_NEAR(won["store"]["totalCash"]["value"].get<double>(), 100 + 5 + 100, 0.01)
      << "the coins, then the level's reward";
  // find() gives npos when the name does not occur in the path, so a burst left anywhere in the
  // scene fails here with its path printed.
  for (const json& o : won["objects"])  // each coin's burst has cleared itself away
    EXPECT_EQ(o["path"].get<std::string>().find("CoinBurst"), std::string::npos) << o["path"];
  EXPECT_LT(Distance(won, "/RiderHorse/Horse", At("Waypoint")), 3.0f) << "the unicorn walked off";
}

// The counterpart of the win: HAND drains the meter that LASER fills, and an empty meter loses the
// level.
TEST(BrokenStarlightBot, WorkingTheNetByHandTightensItAndLosesTheUnicorn) {
  auto run = Play("bot_broken_starlight_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json atNet = run.Dump("at_net.json");
  EXPECT_TRUE(Hud(atNet, "HandButton")) << "close to the net the hand takes over";
  EXPECT_FALSE(Hud(atNet, "LaserButton"));
  // Below the starting half, so the hand has begun to drain the meter but has not yet been checked
  // for emptying it.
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
  // The key has to be absent altogether; a stored 0 would fail this as well.
  EXPECT_FALSE(failed["store"].contains("TotalCompletedLevels"))
      << "no progress is stored on a failure";
  EXPECT_EQ(test::CoinsTaken(failed, At("Coins")), 5);
  // The coins are kept even though the level is lost: 100 + 5 = 105, without the 100 that a win
  // adds.
  EXPECT_FLOAT_EQ(failed["store"]["totalCash"]["value"].get<float>(), 100 + 5)
      << "the coins of the walk, and no reward";
}

// Stepping back swaps the buttons while the finger is still down, so the hold has to end without a
// release. The three later dumps check that the meter stands still from then on.
TEST(BrokenStarlightBot, SteppingBackWithTheFingerOnHandStopsTheMeterAndTheLevelGoesOn) {
  auto run = Play("bot_broken_starlight_step_back.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json working = run.Dump("working.json");
  EXPECT_TRUE(Hud(working, "HandButton"));
  EXPECT_LT(Meter(working), 0.5f);

  const json steppedBack = run.Dump("stepped_back.json");
  EXPECT_TRUE(Hud(steppedBack, "LaserButton")) << "LASER took HAND's place";
  EXPECT_FALSE(Hud(steppedBack, "HandButton"));
  EXPECT_FALSE(Shown(steppedBack, At("Sounds/HandWorkSound")));
  const float kept = Meter(steppedBack);
  // An empty meter would also stay unchanged, so the equal readings below prove something only if
  // some of it is left.
  EXPECT_GT(kept, 0.0f);

  const json later = run.Dump("later.json");
  EXPECT_FLOAT_EQ(Meter(run.Dump("released.json")), kept);
  EXPECT_FLOAT_EQ(Meter(later), kept) << "nothing held, nothing drains";
  EXPECT_FALSE(Shown(later, At("CutScenes/LevelFailedCutScene")));
  EXPECT_FALSE(Shown(later, "/Canvas/LevelFailedPanel"));
  EXPECT_TRUE(Shown(later, "/RiderHorse/Horse"));
}

// The net's cords stand this far from the unicorn at its heart.
constexpr float kCords = 1.95f;

// The rider must end up close to the net and yet outside it: farther than 1.95 from the unicorn in
// all three dumps, and nearer than 3 in the first.
TEST(BrokenStarlightBot, TheTrappedUnicornOffersNoRideSoNoOneGetsInsideTheNet) {
  auto run = Play("bot_broken_starlight_trapped.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const char* name : {"at_rim.json", "mount_tried.json", "off_tried.json"}) {
    SCOPED_TRACE(name);
    const json dump = run.Dump(name);
    EXPECT_FALSE(Hud(dump, "MountButton"));
    EXPECT_FALSE(Hud(dump, "DismountButton"));
    // Stops the test here when the rider is not found at its own path, because Distance() below
    // reads that object's position.
    ASSERT_FALSE(ObjectAt(dump, "/RiderHorse/Rider").is_null()) << "the rider is not in the saddle";
    EXPECT_GT(Distance(dump, "/RiderHorse/Rider", "/RiderHorse/Horse"), kCords)
        << "the rider stays outside the cords";
  }
  // Without this bound the test would also pass if the rider never came near the net.
  EXPECT_LT(Distance(run.Dump("at_rim.json"), "/RiderHorse/Rider", "/RiderHorse/Horse"), 3.0f)
      << "the run reached the net";
}

// The step is a static of the save data and not a component's field, so it is read from the dump's
// "statics" part.
int Step(const json& dump) {
  return dump["statics"]["SaveDataManager.TutorialCurrentStep"].get<int>();
}
// Reads the component's own enabled flag, which is separate from whether its object shows: a
// locked button can be visible and still be disabled here.
bool Enabled(const json& dump, const std::string& path, const std::string& type) {
  const json object = ObjectAt(dump, path);
  for (const json& component : object["components"])
    if (component["type"] == type) return component["enabled"].get<bool>();
  // Returning false alone would let EXPECT_FALSE(Enabled(...)) pass on an object that has no such
  // component, so the lack is reported as a failure of its own.
  ADD_FAILURE() << path << " carries no " << type;
  return false;
}
std::string Instruction(const json& dump) {
  const std::string box = "/Canvas/TutorialPanel/StepsDescriptionPanel";
  // A hidden box counts as no instruction, whatever text its label still holds.
  if (!Shown(dump, box)) return "";
  return FieldOf(ObjectAt(dump, box + "/StepsDescriptionText"), "Text", "text").get<std::string>();
}

// One row of the tutorial table: the dump to open, the step number expected in it, the control
// being taught and the words shown with it.
struct TaughtStep {
  const char* dump;
  int step;
  const char* control;  // under the play screen
  const char* instruction;
};

// Runs without the tutorial pref, so the steps come up. Step 0 is the walk itself, checked apart
// from the table because it leaves the stick free.
TEST(BrokenStarlightBot, ANewPlayerMeetsTheTutorialsStepsInOrderOnTheWay) {
  auto run = test::RunScenario("bot_broken_starlight_tutorial.txt", test::LevelContentArgs(0));
  ASSERT_EQ(run.status, 0) << run.output;

  const json open = run.Dump("open.json");
  EXPECT_EQ(Step(open), 0);
  EXPECT_EQ(Instruction(open), "Drag the stick to walk toward the glowing light.");
  EXPECT_TRUE(Hud(open, "Joystick"));
  for (const char* hidden : {"PlayerRunButton", "PathOnButton", "PlayerJumpButton", "AttackButton"})
    EXPECT_FALSE(Hud(open, hidden)) << hidden;

  // Each step shows its control live with the hand on it, holds the stick and tells
  // what to do; the previous step's hand is gone once its control was used.
  const TaughtStep steps[] = {
      {"step1.json", 1, "PlayerRunButton", "Tap RUN to go faster!"},
      {"step2.json", 2, "PathOnButton", "Tap PATH ON to see the way to the Magic Stick."},
      {"step3.json", 3, "PlayerJumpButton", "Tap JUMP to leap!"},
      {"step4.json", 4, "AttackButton", "Tap MAGIC to call up your magic!"},
      {"step5.json", 5, "CameraMovePanel", "Drag the screen to look around for the unicorn."},
  };
  // Null for the first row, as step 0 has no hand checked that would have to be gone by step 1.
  const char* previous = nullptr;
  for (const TaughtStep& step : steps) {
    SCOPED_TRACE(step.dump);
    const json dump = run.Dump(step.dump);
    EXPECT_EQ(Step(dump), step.step);
    EXPECT_TRUE(Hud(dump, step.control));
    EXPECT_TRUE(Hud(dump, step.control + std::string("/Hand")));
    EXPECT_EQ(Instruction(dump), step.instruction);
    EXPECT_FALSE(Enabled(dump, std::string(kHud) + "Joystick", "Joystick"));
    // Steps 1 to 4 teach buttons to tap. Step 5 teaches a panel to drag, so no Button is looked up
    // on it.
    if (step.step < 5) {
      EXPECT_TRUE(Enabled(dump, kHud + std::string(step.control), "Button"));
    }
    if (previous) {
      EXPECT_FALSE(Hud(dump, previous + std::string("/Hand")));
    }
    previous = step.control;
  }
  EXPECT_FALSE(Enabled(run.Dump("step2.json"), std::string(kHud) + "PlayerWalkButton", "Button"))
      << "the controls not taught are locked";

  const json looked = run.Dump("looked.json");
  EXPECT_EQ(Instruction(looked), "") << "looking around ends the last instruction";
  // With the last step done, both the stick and a taught button work again.
  EXPECT_TRUE(Enabled(looked, std::string(kHud) + "Joystick", "Joystick"));
  EXPECT_TRUE(Enabled(looked, std::string(kHud) + "AttackButton", "Button"));
}
}  // namespace
