/*
 * Drives the tutorial's step commands directly on a built scene and checks which controls end up
 * enabled, visible or hidden. Locking is applied through ActivateStep and ActivateStepButton,
 * undone through ButtonsClicked("CameraRotate"), and read back through the helpers on
 * TutorialTest. Progress is read from both the tutorial object and the SaveDataManager values, so
 * the tests set those values before starting a routine that depends on them. The feedback fixture
 * adds an audio manager to the same scene, so that one command's sounds and vibrations can be
 * counted.
 */
#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "core/save_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content_library.h"
#include "engine/platform/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "gameplay_scene.h"

namespace {
using engine::SceneObject;

class TutorialTest : public test::GameplayScene {
 protected:
  // A control is unlocked when its button, and its event trigger if any, are enabled.
  static bool Unlocked(const ObjectRef& control) {
    const auto* trigger = control->GetComponent<engine::EventTrigger>();
    // A control without an event trigger is judged by its button alone, but the button itself must
    // exist, as it is dereferenced unchecked.
    return control->GetComponent<engine::Button>()->enabled() && (!trigger || trigger->enabled());
  }
  bool joystickOn() const {
    return tutorial->JoysticMovePanel->GetComponent<engine::Joystick>()->enabled();
  }
  // Every lockable control, by name.
  std::vector<std::pair<std::string, ObjectRef>> Controls() const {
    // The names are the keys by which the tests pick out exceptions, so renaming one here means
    // changing the comparisons below as well.
    const TutorialGamePlay& t = *tutorial;
    return {{"walk", t.PlayerWalkButton},   {"run", t.PlayerRunButton}, {"pathOn", t.PathOnButton},
            {"pathOff", t.PathOffButton},   {"jump", t.JumpButton},     {"attack", t.AttackButton},
            {"settings", t.SettingsButton}, {"pause", t.PauseButton}};
  }
};

struct ControlStep {
  int step;
  // Must spell a name from Controls(); with any other, the visibility check in the test would
  // match nothing and pass unnoticed.
  const char* taught;
  const char* instruction;
};

TEST_F(TutorialTest, AControlStepLocksEveryOtherControlAndShowsItsInstruction) {
  const ControlStep steps[] = {
      {1, "run", "run"}, {2, "pathOn", "path"}, {3, "jump", "jump"}, {4, "attack", "attack"}};
  for (const ControlStep& s : steps) {
    // Settings and pause stay locked from the step before, which does no harm because each of
    // these steps expects them locked.
    tutorial->ButtonsClicked("CameraRotate");  // the taught controls unlocked again
    tutorial->ActivateStep(s.step);
    EXPECT_EQ(tutorial->GetTutorialCurrentStep(), s.step);
    // For step 2, for example, "pathOn" is taught, so walk, run, jump, attack, settings and pause
    // must be locked, while pathOn and pathOff must not.
    for (const auto& [name, control] : Controls()) {
      // The path control not in use (path-off while the path is off) is left alone.
      const bool locked = name != s.taught && name != "pathOff";
      EXPECT_EQ(Unlocked(control), !locked) << "step " << s.step << ": " << name;
    }
    for (const auto& [name, control] : Controls()) {
      if (name == s.taught) {
        EXPECT_TRUE(control->activeSelf()) << name;
      }
    }
    EXPECT_FALSE(joystickOn());
    EXPECT_FALSE(tutorial->CameraMovePanel->activeSelf());
    EXPECT_EQ(tutorial->StepsDescriptionText->text, s.instruction);
    EXPECT_TRUE(tutorial->StepsDescriptionPanel->activeSelf());
  }
}

TEST_F(TutorialTest, ThePathControlInUseIsTheOneLocked) {
  for (bool pathOn : {false, true}) {
    // Clears the locks of the previous pass: PathOnButton, locked while the path was off, has to
    // be found unlocked once it is on.
    tutorial->ButtonsClicked("CameraRotate");
    game->IsPathEnable = pathOn;
    // Jump is taught here so that neither path button is exempt from locking as the taught
    // control.
    tutorial->ActivateStepButton(tutorial->JumpButton);
    EXPECT_EQ(Unlocked(tutorial->PathOnButton), pathOn) << pathOn;
    EXPECT_EQ(Unlocked(tutorial->PathOffButton), !pathOn) << pathOn;
  }
}

TEST_F(TutorialTest, TeachingTheCameraUnlocksTheJoystickOrTheCameraArea) {
  tutorial->ActivateStep(5);
  EXPECT_TRUE(tutorial->CameraMovePanel->activeSelf());
  EXPECT_FALSE(joystickOn());
  // Moves straight from the camera to the joystick with no unlocking command between, so the swap
  // has to come from this call.
  tutorial->ActivateStepButton(tutorial->JoysticMovePanel);
  EXPECT_TRUE(joystickOn());
  EXPECT_FALSE(tutorial->CameraMovePanel->activeSelf());
  tutorial->ButtonsClicked("CameraRotate");
  // No tutorial command gives the settings and pause buttons back.
  for (const auto& [name, control] : Controls())
    EXPECT_EQ(Unlocked(control), name != "settings" && name != "pause") << name;
  EXPECT_TRUE(tutorial->CameraMovePanel->activeSelf());
}

TEST_F(TutorialTest, HandOverToTheMenuAndCompletion) {
  const LevelComplete& panel = hud->levelComplete;
  tutorial->ActivateStep(6);
  EXPECT_FALSE(panel.NextButton->GetComponent<engine::Button>()->enabled());
  // The second child of the button is the marker checked here, so the order of the children in the
  // scene matters.
  EXPECT_TRUE(panel.HomeButton->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_FALSE(tutorial->IsGameTutorialCompleted());

  // Both are switched on first; otherwise finding them inactive after step 10 would prove nothing.
  tutorial->TutorialPanel->SetActive(true);
  tutorial->TutorialTriggers->SetActive(true);
  tutorial->ActivateStep(10);
  EXPECT_FALSE(tutorial->TutorialPanel->activeSelf());
  EXPECT_FALSE(tutorial->TutorialTriggers->activeSelf());
  EXPECT_TRUE(hud->gamePlay.GamePlaypanel->activeSelf());
  EXPECT_TRUE(panel.NextButton->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(tutorial->IsGameTutorialCompleted());
  EXPECT_EQ(SaveDataManager::TutorialCurrentStep, 10);
}

// The second level opens the tutorial at step 10, which completes it at once: the
// level goes on with the controls it had, the ones it keeps hidden (here WALK and
// MAGIC) still hidden; a completed tutorial hides nothing.
TEST_F(TutorialTest, CompletionGivesBackTheControlsTheOpeningHid) {
  for (const bool completedBefore : {false, true}) {
    SCOPED_TRACE(completedBefore);
    SaveDataManager::set_IsTutorialCompleted(completedBefore ? 1 : 0);
    SaveDataManager::TutorialCurrentStep = 10;
    // Sets the starting visibility afresh for each pass: run, pathOn, jump, settings and pause
    // shown, the other three hidden. The same condition is expected again after the routine.
    for (const auto& [name, control] : Controls())
      control->SetActive(name != "walk" && name != "attack" && name != "pathOff");
    tutorial->CameraMovePanel->SetActive(true);
    tutorial->StartRoutine(tutorial->Initialize(0));
    Frames(2);
    EXPECT_TRUE(tutorial->IsGameTutorialCompleted());
    for (const auto& [name, control] : Controls())
      EXPECT_EQ(control->activeSelf(), name != "walk" && name != "attack" && name != "pathOff")
          << name;
    EXPECT_TRUE(tutorial->JoysticMovePanel->activeSelf());
    EXPECT_TRUE(tutorial->CameraMovePanel->activeSelf());
    EXPECT_FALSE(tutorial->TutorialPanel->activeSelf());
  }
}

TEST_F(TutorialTest, TestingSwitchesCompleteTheTutorialAtOnceAndUnlockLevelsLater) {
  LevelManager second, third;
  // Three levels in the table make 2 the expected completed count at the end.
  game->LevelManager = {&level, &second, &third};
  GameSettings switches;
  switches.IsTutorialCompletedForTestingOnly = true;
  switches.IsAllLevelsCompeletedForTestingOnly = true;
  // Created inactive so that the switches are assigned before activation; the checks right after
  // SetActive run no frame, so completion has to happen during activation itself.
  SceneObject* o = Object("TestingTutorial", nullptr, false);
  o->AddComponent<TutorialGamePlay>()->gameSettings = &switches;
  o->SetActive(true);
  EXPECT_EQ(SaveDataManager::IsTutorialCompleted(), 1);
  EXPECT_EQ(store.GetInt("IsShowSettingsPanel"), 1);
  EXPECT_EQ(SaveDataManager::TutorialCurrentStep, 11);
  // At 60 frames a second the unlock falls on frame 30, so after 29 frames the count must still be
  // 0.
  Frames(29);
  EXPECT_EQ(SaveDataManager::TotalCompletedLevels(), 0);
  Frames(1);  // 0.5 s
  EXPECT_EQ(SaveDataManager::TotalCompletedLevels(), 2);
}

// Button sounds and vibrations, counted through the scene's sound pool and the haptics.
class TutorialFeedbackTest : public TutorialTest {
 protected:
  // Members are built before the constructor body runs, so the library already exists when the
  // audio manager is activated there.
  engine::ContentLibrary library{SR_CONTENT_DIR};
  AudioManager* sounds = nullptr;

  TutorialFeedbackTest() {
    SceneObject* o = Object("AudioManager", nullptr, false);
    sounds = o->AddComponent<AudioManager>();
    Sound button("Button");
    button.SetClipPaths({"audio/Button.wav"});
    // The button sound is the one entry in the list, which lets ButtonSounds count playing sources
    // without checking their clips.
    sounds->sounds = {button};
    o->SetActive(true);
  }
  int ButtonSounds() const {
    int playing = 0;
    // Each playing source adds one, so a count of 2 needs two sources sounding at once, not one
    // restarted.
    for (const auto& source : sounds->source) playing += source->isPlaying();
    return playing;
  }
};

TEST_F(TutorialFeedbackTest, CameraRotateIsSilentAndForwardedCommandsGiveFeedbackTwice) {
  const std::pair<const char*, int> commands[] = {
      {"CameraRotate", 0}, {"Jump", 1},   {"Attack", 1},  {"LevelDescriptionPlay", 1},
      {"Unknown", 1},      {"PathOn", 2}, {"PathOff", 2}, {"PlayerWalk", 2},
      {"PlayerRun", 2}};
  for (const auto& [command, times] : commands) {
    // Sounds left from the previous command would otherwise be counted again. Vibrations only have
    // a running total, hence the difference taken from the value before the command.
    for (const auto& source : sounds->source) source->Stop();
    const int vibrations = engine::Haptics::vibrationCount();
    tutorial->ButtonsClicked(command);
    EXPECT_EQ(ButtonSounds(), times) << command;
    EXPECT_EQ(engine::Haptics::vibrationCount() - vibrations, times) << command;
  }
}

}  // namespace
