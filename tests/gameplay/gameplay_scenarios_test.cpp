// The gameplay scene on the real content, played headless through the practice level.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {
using nlohmann::json;
using test::FieldOf;
using test::ObjectAt;
using test::Shown;

// Every run starts with the tutorial behind the player, so PLAY opens the play screen.
test::ScenarioRun Play(const std::string& script) {
  // The stored preference matters because a cut scene that ends with no flag set leads to the
  // tutorial while TutorialCompleted is unset, and to the play screen once it is 1.
  return test::RunScenario(script, test::PracticeArgs({"--pref", "TutorialCompleted=int:1"}));
}

// Reads the text whether or not the label is showing, so tests can check labels on hidden panels
// too.
std::string TextAt(const json& dump, const std::string& path) {
  return FieldOf(ObjectAt(dump, path), "Text", "text").get<std::string>();
}

// Asks whether the key exists, not what it holds: a stored 0 would count as stored.
bool Stored(const json& dump, const std::string& key) {
  return dump["store"].contains(key);
}

constexpr const char* kDescription = "/Canvas/LevelDescriptionPanel";
constexpr const char* kPlayScreen = "/Canvas/GamePlayPanel";
constexpr const char* kStory = "/Canvas/CutSceneStoryPanel/CutSceneStoryText";
constexpr const char* kComplete = "/Canvas/LevelCompletePanel";
constexpr const char* kFailed = "/Canvas/LevelFailedPanel";

TEST(GameplayScenario, StartsWithTheStoryThenTheDescriptionThenPlay) {
  auto run = Play("gameplay_start.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json intro = run.Dump("intro.json");
  EXPECT_TRUE(Shown(intro, "/PracticeLevel/CutScenes/StartUpCutScene"));
  EXPECT_TRUE(Shown(intro, "/Canvas/CutSceneStoryPanel"));
  EXPECT_TRUE(Shown(intro, "/Canvas/SkipCutSceneButton"));
  EXPECT_FALSE(Shown(intro, kDescription));
  // A search from the end limited to position 0 is a prefix test. The dump is taken while the line
  // is still being typed, so only its opening words can be relied on.
  EXPECT_EQ(TextAt(intro, kStory).rfind("Far be", 0), 0u) << "the story types itself out";
  EXPECT_TRUE(Shown(intro, "/RiderHorse/Rider"));

  const json description = run.Dump("description.json");
  EXPECT_TRUE(Shown(description, kDescription));
  EXPECT_FALSE(Shown(description, "/Canvas/CutSceneStoryPanel"));
  EXPECT_FALSE(Shown(description, kPlayScreen));
  EXPECT_NE(TextAt(description, kDescription + std::string("/LevelDescriptionText")).find("meadow"),
            std::string::npos);
  // These labels sit on the play screen, which is still hidden here, so they are filled in before
  // it opens.
  EXPECT_EQ(TextAt(description, "/Canvas/GamePlayPanel/TopBar/LevelText"), "Level : 1");
  EXPECT_EQ(TextAt(description, "/Canvas/GamePlayPanel/TopBar/CashCounter/CashText"), "100");

  const json play = run.Dump("play.json");
  EXPECT_FALSE(Shown(play, kDescription));
  EXPECT_TRUE(Shown(play, kPlayScreen));
}

TEST(GameplayScenario, PathPromptAndPauseWorkOnThePlayScreen) {
  auto run = Play("gameplay_controls.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string line = "/PracticeLevel/Destination/PathLine";

  const json opening = run.Dump("opening.json");
  EXPECT_TRUE(Shown(opening, "/Canvas/PromptMessage"));
  EXPECT_EQ(TextAt(opening, "/Canvas/PromptMessage/PromptText"), "Ride to the glowing meadow!");

  const json on = run.Dump("path_on.json");
  EXPECT_EQ(FieldOf(ObjectAt(on, "/GameManager"), "GameManager", "IsPathEnable"), true);
  EXPECT_FALSE(Shown(on, "/Canvas/GamePlayPanel/PathOnButton"));
  EXPECT_TRUE(Shown(on, "/Canvas/GamePlayPanel/PathOffButton"));
  ASSERT_TRUE(Shown(on, line));
  const json route = FieldOf(ObjectAt(on, line), "LineRenderer", "positions");
  // Must stop the test on failure, because taking the last element of an empty array below would
  // be undefined. Two points are also the fewest that make a line.
  ASSERT_GE(route.size(), 2u);
  // Only the depth of the last point is compared, within half a unit of 30.
  EXPECT_NEAR(route.back()[2].get<float>(), 30.0f, 0.5f) << "the path ends at the meadow";

  const json off = run.Dump("path_off.json");
  EXPECT_FALSE(Shown(off, line));
  EXPECT_TRUE(Shown(off, "/Canvas/GamePlayPanel/PathOnButton"));

  const json prompt = run.Dump("prompt.json");
  EXPECT_TRUE(Shown(prompt, "/Canvas/PromptMessage"));
  // The panel may be active and still be out of place, so its height is checked along with its
  // visibility.
  EXPECT_NEAR(ObjectAt(prompt, "/Canvas/PromptMessage")["position"][1].get<float>(), 0.0f, 0.01f);
  EXPECT_EQ(TextAt(prompt, "/Canvas/PromptMessage/PromptText"), "COINS REWARDED");
  // The counter reads 100 when the level starts, so 300 means that 200 was added.
  EXPECT_EQ(TextAt(prompt, "/Canvas/GamePlayPanel/TopBar/CashCounter/CashText"), "300");
  const json gone = run.Dump("prompt_gone.json");
  EXPECT_FALSE(Shown(gone, "/Canvas/PromptMessage"));
  // The text is cleared as well as hidden, so an old message cannot show when the panel next
  // opens.
  EXPECT_EQ(TextAt(gone, "/Canvas/PromptMessage/PromptText"), "");

  const json paused = run.Dump("paused.json");
  // Zero stops game time; the resumed dump must show it back at exactly 1.
  EXPECT_EQ(paused["timeScale"], 0.0);
  EXPECT_TRUE(Shown(paused, "/Canvas/PausePanel"));
  const json resumed = run.Dump("resumed.json");
  EXPECT_EQ(resumed["timeScale"], 1.0);
  EXPECT_FALSE(Shown(resumed, "/Canvas/PausePanel"));
}

TEST(GameplayScenario, ReachingTheMeadowWinsThroughTheCutSceneAndStoresProgress) {
  auto run = Play("gameplay_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json cut = run.Dump("win_cut.json");
  EXPECT_TRUE(Shown(cut, "/PracticeLevel/CutScenes/LevelCompleteCutScene"));
  EXPECT_FALSE(Shown(cut, kPlayScreen));
  EXPECT_EQ(TextAt(cut, kStory).rfind("The meadow", 0), 0u);
  // Pairs with the check on the next dump: progress is written when the cut scene ends, not when
  // the meadow is reached.
  EXPECT_FALSE(Stored(cut, "TotalCompletedLevels")) << "nothing is stored before the story ends";

  const json won = run.Dump("won.json");
  // A store entry is an object, and the number sits under its "value" member.
  EXPECT_EQ(won["store"]["TotalCompletedLevels"]["value"], 1);
  // The level counts from 0, so 1 means the second level is next; the failed run below stays at 0.
  EXPECT_EQ(won["statics"]["SaveDataManager.CurrentLevel"], 1);
  EXPECT_TRUE(Shown(won, kComplete));
  EXPECT_EQ(TextAt(won, kComplete + std::string("/RewardText")), "100");
  EXPECT_FALSE(Shown(won, "/PracticeLevel/CutScenes/LevelCompleteCutScene"));
  // Log fields are separated by tabs, so this matches the level and the whole start of the
  // message, not just the words.
  EXPECT_NE(run.Log().find("\tinfo\tEnable CutScene"), std::string::npos);
}

TEST(GameplayScenario, StrayingIntoTheHollowFailsAndStoresNothing) {
  auto run = Play("gameplay_fail.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const json cut = run.Dump("fail_cut.json");
  EXPECT_TRUE(Shown(cut, "/PracticeLevel/CutScenes/LevelFailedCutScene"));
  EXPECT_EQ(TextAt(cut, kStory).rfind("The dark", 0), 0u);

  const json failed = run.Dump("failed.json");
  EXPECT_TRUE(Shown(failed, kFailed));
  EXPECT_FALSE(Shown(failed, kComplete));
  // The keys must be missing altogether, since even a stored zero would mean that the failure
  // wrote something.
  EXPECT_FALSE(Stored(failed, "TotalCompletedLevels"));
  EXPECT_FALSE(Stored(failed, "totalCash"));
  EXPECT_EQ(failed["statics"]["SaveDataManager.CurrentLevel"], 0);

  // Taken later in the same run, so it also shows that the failed panel does not survive the
  // restart.
  const json again = run.Dump("restarted.json");
  EXPECT_TRUE(Shown(again, "/PracticeLevel/CutScenes/StartUpCutScene")) << "the level starts over";
  EXPECT_FALSE(Shown(again, kFailed));
}

TEST(GameplayScenario, RidingTheHorseIntoTheMeadowWinsToo) {
  auto run = Play("gameplay_ride_win.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json mounted = run.Dump("mounted.json");
  // Finding the rider under the saddle proves the win below comes while mounted, not on foot.
  EXPECT_TRUE(Shown(mounted, "/RiderHorse/Horse/Body/Saddle/Rider"));
  EXPECT_FALSE(Shown(mounted, "/Canvas/GamePlayPanel/MountButton"));
  EXPECT_TRUE(Shown(mounted, "/Canvas/GamePlayPanel/DismountButton"));
  // Despite its name, this dump is taken while the winning cut scene still plays, so the complete
  // panel is not looked for.
  EXPECT_TRUE(Shown(run.Dump("won.json"), "/PracticeLevel/CutScenes/LevelCompleteCutScene"));
}

TEST(GameplayScenario, DeathOffersARespawnAtTheStartMark) {
  auto run = Play("gameplay_death.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json dying = run.Dump("dying.json");
  EXPECT_EQ(FieldOf(ObjectAt(dying, "/GameManager"), "GameManager", "IsPlayerDead"), true);
  // The dead flag is set first and the respawn panel follows later, so the two dumps check the
  // order as well as the result.
  EXPECT_FALSE(Shown(dying, "/Canvas/RespawnPanel"));
  EXPECT_TRUE(Shown(run.Dump("dead.json"), "/Canvas/RespawnPanel"));
  EXPECT_NE(run.Log().find("\tinfo\tplayer dead"), std::string::npos);

  const json respawned = run.Dump("respawned.json");
  EXPECT_FALSE(Shown(respawned, "/Canvas/RespawnPanel"));
  EXPECT_EQ(FieldOf(ObjectAt(respawned, "/GameManager"), "GameManager", "IsPlayerDead"), false);
  const json at = ObjectAt(respawned, "/RiderHorse/Rider")["position"];
  // Only the ground position is compared, x and z within 0.3 of the origin; the height is left
  // open.
  EXPECT_NEAR(at[0].get<float>(), 0.0f, 0.3f);
  EXPECT_NEAR(at[2].get<float>(), 0.0f, 0.3f);
}

TEST(GameplayScenario, TheRunAndWalkButtonsSetTheRidersGait) {
  auto run = Play("gameplay_riding_buttons.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const json running = run.Dump("running.json");
  EXPECT_EQ(FieldOf(ObjectAt(running, "/RiderHorse/Rider"), "AnimalController", "running"), true);
  // The two buttons swap places, so exactly one of them shows while the rider runs.
  EXPECT_FALSE(Shown(running, "/Canvas/GamePlayPanel/PlayerRunButton"));
  EXPECT_TRUE(Shown(running, "/Canvas/GamePlayPanel/PlayerWalkButton"));
  const json walking = run.Dump("walking.json");
  // Read from the rider's own controller, so the button must change the gait and not just the HUD.
  EXPECT_EQ(FieldOf(ObjectAt(walking, "/RiderHorse/Rider"), "AnimalController", "running"), false);
}
}  // namespace
