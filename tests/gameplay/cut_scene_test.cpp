/*
 * Runs cut scenes frame by frame in a scene built in code and checks how they start, type their
 * story and hand over to the next screen. CutSceneTest adds the cut scenes to the started game,
 * and its Play helper starts one through the game's own ShowCutScene routine and steps until it is
 * running. Tests set flags and story lines before calling Play, then end the scene by the skip
 * command, by DestroyCutScene or by both. Frames are counted at 1/60 s, so the exact frame numbers
 * are part of what is checked.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/save_data_manager.h"
#include "engine/camera/camera.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay_scene.h"

namespace {

// The started scene with a level's three cut scenes, play already under way.
class CutSceneTest : public test::GameplayScene {
 protected:
  CutSceneManager* manager = nullptr;
  // Index 0 is the start-up scene, 1 the level-complete one and 2 the level-failed one;
  // ShowCutScene takes the same index.
  std::vector<CutSceneController*> cutScenes;

  CutSceneTest() {
    // Comes before the next line because this call also gives the game the cut-scene manager that
    // is read there.
    cutScenes = AddCutScenes();
    manager = game->cutSceneManager.get();
    // A description panel left showing could be counted by Shows as a screen that the ending
    // opened.
    hud->LevelDescriptionPanel->SetActive(false);
  }

  // Reads the object's own active flag, so an inactive parent does not make it false.
  bool Shown(const ObjectRef& object) const { return object->activeSelf(); }
  bool cameraOn() const { return camera->GetComponent<engine::Camera>()->enabled(); }
  // Enabled, and its first frame run.
  CutSceneController& Play(int index) {
    game->StartRoutine(game->ShowCutScene(index, 0));
    Frames(3);
    return *cutScenes[index];
  }
};

TEST_F(CutSceneTest, ShowCutSceneStartsAfterItsDelayAndOneFrame) {
  game->StartRoutine(game->ShowCutScene(1, 2));
  Frames(120);  // 2 s
  EXPECT_FALSE(cutScenes[1]->gameObject().activeSelf());
  // The index already names the scene while its object is still inactive: it is set during the
  // wait, not on activation.
  EXPECT_EQ(manager->CurrentCutSceneIndex, 1);
  Frames(1);
  EXPECT_TRUE(cutScenes[1]->gameObject().activeSelf());
  EXPECT_FALSE(cameraOn());
}

TEST_F(CutSceneTest, APlayingCutSceneLeavesOnlyTheStoryAndTheSkipButton) {
  // These two panels are switched on and the story label filled first, so the checks below prove
  // that the cut scene hides and clears them.
  hud->gamePlay.GamePlaypanel->SetActive(true);
  tutorial->TutorialPanel->SetActive(true);
  hud->CutSceneStoryText->SetText("left over");
  Play(0);
  EXPECT_TRUE(Shown(hud->gamePlay.FadePanel));
  EXPECT_TRUE(Shown(hud->CutSceneStoryPanel));
  EXPECT_TRUE(Shown(hud->gamePlay.SkipCutSceneButton));
  EXPECT_FALSE(Shown(hud->gamePlay.GamePlaypanel));
  EXPECT_FALSE(Shown(tutorial->TutorialPanel));
  EXPECT_EQ(hud->CutSceneStoryText->text, "");
}

TEST_F(CutSceneTest, StoryBeatsTypeTheLinesInOrderAndRunPastTheEnd) {
  // Markup in a line is not typed letter by letter: the bold "Hi" ends up with a pair of tags
  // around each letter, while the plain "Go" gets none.
  cutScenes[0]->CutSceneStory = {"<b>Hi</b>", "Go"};
  CutSceneController& scene = Play(0);
  scene.SetCutSceneStoryText();
  Frames(6);
  EXPECT_EQ(hud->CutSceneStoryText->text, "<b>H</b><b>i</b>");
  scene.SetCutSceneStoryText();
  Frames(6);
  EXPECT_EQ(hud->CutSceneStoryText->text, "Go");
  // A third beat with two lines leaves the last text standing, yet the index still moves on to 3.
  scene.SetCutSceneStoryText();
  Frames(6);
  EXPECT_EQ(hud->CutSceneStoryText->text, "Go");
  EXPECT_EQ(scene.StoryIndex, 3);
}

TEST_F(CutSceneTest, WithoutTheStoryPanelBeatsAreIgnored) {
  cutScenes[0]->IsShowCutSceneStoryPanel = false;
  cutScenes[0]->CutSceneStory = {"Hi"};
  CutSceneController& scene = Play(0);
  scene.SetCutSceneStoryText();
  Frames(6);
  EXPECT_FALSE(Shown(hud->CutSceneStoryPanel));
  EXPECT_EQ(hud->CutSceneStoryText->text, "");
  EXPECT_EQ(scene.StoryIndex, 0);
}

// What the end of a cut scene leads to, by its flags and the stored tutorial state.
enum class Next { Description, Complete, Failed, Play, Tutorial };
// The flags are tried in the order start-up, complete, failed; the stored tutorial state decides
// only when none is set. With all of them true the description is expected.
struct Ending {
  const char* name;
  bool startUp, complete, failed, tutorialDone;
  Next next;
};
const Ending kEndings[] = {
    {"StartUp", true, false, false, false, Next::Description},
    {"LevelComplete", false, true, false, true, Next::Complete},
    {"LevelFailed", false, false, true, true, Next::Failed},
    {"FirstFlagWins", true, true, true, true, Next::Description},
    {"NoFlagAfterTheTutorial", false, false, false, true, Next::Play},
    {"NoFlagDuringTheTutorial", false, false, false, false, Next::Tutorial},
};

class CutSceneEndings : public CutSceneTest,
                        public ::testing::WithParamInterface<std::tuple<Ending, bool>> {
 protected:
  // Returns the one outcome screen that is showing. None or several fail the count check without
  // stopping the test, and the value returned is then the default or the last match.
  Next Shows() const {
    const std::pair<Next, const ObjectRef*> screens[] = {
        {Next::Description, &hud->LevelDescriptionPanel},
        {Next::Complete, &hud->levelComplete.panel},
        {Next::Failed, &hud->levelFailed.panel},
        {Next::Play, &hud->gamePlay.GamePlaypanel},
        {Next::Tutorial, &tutorial->TutorialPanel}};
    int shown = 0;
    Next which = Next::Play;
    for (const auto& [next, screen] : screens)
      if (Shown(*screen)) ++shown, which = next;
    EXPECT_EQ(shown, 1);
    return which;
  }
};

// Skipping ends the cut scene one frame after the command, exactly as its own end does.
TEST_P(CutSceneEndings, EndByTheFirstFlagSetWhetherSkippedOrNot) {
  const auto& [ending, skipped] = GetParam();
  // Picks the scene that fits the flags, with complete before failed. FirstFlagWins therefore
  // plays scene 1 and still expects the start-up outcome, which shows that the flags decide and
  // not the scene's place.
  const int index = ending.failed && !ending.complete ? 2 : ending.complete ? 1 : 0;
  CutSceneController& scene = *cutScenes[index];
  scene.IsStartUpCutScene = ending.startUp;
  scene.IsLevelCompleteCutScene = ending.complete;
  scene.IsLevelFailedCutScene = ending.failed;
  store.SetInt("TutorialCompleted", ending.tutorialDone ? 1 : 0);
  Play(index);
  hud->CutSceneStoryText->SetText("a line");
  if (skipped) {
    game->ButtonsClicked("SkipCutScene");
    // The command only requests the end, so the button is still there until the next frame.
    // DestroyCutScene in the other branch acts at once, and both branches then stand at the same
    // point in time.
    EXPECT_TRUE(Shown(hud->gamePlay.SkipCutSceneButton));
    Frames(1);
  } else {
    scene.DestroyCutScene();
  }
  EXPECT_FALSE(Shown(hud->CutSceneStoryPanel));
  EXPECT_FALSE(Shown(hud->gamePlay.SkipCutSceneButton));
  // An outcome routine waits a frame, then the HUD's panel routine another one.
  Frames(2);
  EXPECT_EQ(Shows(), ending.next);

  Frames(6);  // 0.15 s after the end, less a frame
  EXPECT_TRUE(scene.gameObject().activeSelf());
  EXPECT_FALSE(cameraOn());
  // The ninth frame since the end: 2 + 6 + 1 = 9 frames, or 9/60 = 0.15 s.
  Frames(1);
  EXPECT_FALSE(scene.gameObject().activeSelf());
  EXPECT_TRUE(cameraOn());
  EXPECT_EQ(hud->CutSceneStoryText->text, "");
  EXPECT_EQ(Shows(), ending.next);
}

// Each ending runs both ways, under names such as StartUpSkipped and StartUpEnded.
INSTANTIATE_TEST_SUITE_P(Flags, CutSceneEndings,
                         ::testing::Combine(::testing::ValuesIn(kEndings), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Skipped" : "Ended");
                         });

// The ways the end of the level-complete cut scene can come more than once in a play:
// the skip command and the timeline's own end, in one frame.
struct Ends {
  const char* name;
  int skipsBefore;   // skip commands before the timeline's end
  int timelineEnds;  // ends from the timeline
  int skipsAfter;    // skip commands after it, in the same frame
};

class CutSceneEndsOnce : public CutSceneTest, public ::testing::WithParamInterface<Ends> {};

TEST_P(CutSceneEndsOnce, AndTheWinAdvancesTheProgressOnce) {
  const Ends& ends = GetParam();
  LevelManager* row = game->LevelManager[0].get();
  // With spare rows, a win counted twice would show as level 2 instead of being held back by the
  // end of the table.
  game->LevelManager = {row, row, row};  // room to move on twice
  SaveDataManager::CurrentLevel = 0;
  CutSceneController& scene = *cutScenes[1];
  scene.IsLevelCompleteCutScene = true;
  Play(1);
  for (int i = 0; i < ends.skipsBefore; ++i) game->ButtonsClicked("SkipCutScene");
  for (int i = 0; i < ends.timelineEnds; ++i) scene.DestroyCutScene();
  for (int i = 0; i < ends.skipsAfter; ++i) game->ButtonsClicked("SkipCutScene");
  // Twelve frames, 0.2 s, outlast the frame a skip waits and the 0.15 s before the scene is put
  // away, so a late second end would be caught too.
  Frames(12);
  EXPECT_TRUE(Shown(hud->levelComplete.panel));
  EXPECT_EQ(SaveDataManager::TotalCompletedLevels(), 1);
  EXPECT_EQ(SaveDataManager::CurrentLevel, 1);
  // The level is static and outlives this fixture, so it is put back for the tests that follow.
  SaveDataManager::CurrentLevel = 0;
}

INSTANTIATE_TEST_SUITE_P(Ways, CutSceneEndsOnce,
                         ::testing::Values(Ends{"TwoSkips", 2, 0, 0},
                                           Ends{"SkipAndTimeline", 1, 1, 0},
                                           Ends{"TimelineAndSkip", 0, 1, 1},
                                           Ends{"TimelineTwice", 0, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
