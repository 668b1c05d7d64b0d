/*
 * Follows the part of the tutorial that runs in the main menu, from the shop to the map. Enter
 * sets the static step before the menu starts, and the tutorial picks it up on the first frame.
 * ActivateStep then moves it on, and each test compares a snapshot of locked and pointed controls
 * with the expected one. A stored TutorialCompleted turns the steps off.
 */
#include <gtest/gtest.h>

#include "../support/log_messages.h"
#include "core/save_data_manager.h"
#include "engine/scene/scene_object.h"
#include "main_menu_scene.h"

namespace {
using Strings = std::vector<std::string>;

class TutorialMainMenuTest : public test::MainMenuScene {
 protected:
  TutorialMainMenuTest() : MainMenuScene(4, 8) {}
  // The menu, then the tutorial's own start-up on the first frame.
  void Enter(int step) {
    // Set before the menu starts, since the tutorial's start-up acts on the step it finds.
    SaveDataManager::TutorialCurrentStep = step;
    StartMenu();
    Frames(1);
  }
  // Both Now and the expected tables fill this by position, so a reordered or inserted field
  // silently shifts their meaning unless they change with it.
  struct Controls {
    bool nextLocked, nextPointed, buyPointed, selectLocked, selectPointed;
    bool onLocked, onPointed, level0Locked, level1Pointed, backFromMapLocked;
    bool operator==(const Controls&) const = default;
  };
  Controls Now() const {
    return {Locked(*ui->NextCharacterButton),
            Pointed(*ui->NextCharacterButton),
            Pointed(*ui->BuyCharacterButton),
            Locked(*ui->SelectButton),
            Pointed(*ui->SelectButton),
            Locked(*ui->NextCharacterSelectionButton),
            Pointed(*ui->NextCharacterSelectionButton),
            Locked(LevelButton(0)),
            Pointed(LevelButton(1), 2),
            Locked(*tutorial->BackButtonLevelManager)};
  }
};

TEST_F(TutorialMainMenuTest, BackFromTheFirstLevelTheShopOpensWithOnlyNextUsable) {
  Enter(6);
  EXPECT_FALSE(ui->MainMenuePanel->activeSelf());
  EXPECT_TRUE(ui->CharacterSelectionPanel->activeSelf());
  EXPECT_TRUE(Locked(*tutorial->BackButtonCharacterSelection));
  EXPECT_TRUE(Locked(*ui->PreviousCharacterButton));
  // Reads as: next usable and pointed at, select locked, the button on to the map locked, and
  // nothing yet touched on the map.
  EXPECT_EQ(Now(), (Controls{false, true, false, true, false, true, false, false, false, false}));
  EXPECT_TRUE(SaveDataManager::IsTutorialStarted);
}

TEST_F(TutorialMainMenuTest, EachStepMovesTheGestureOnAlongTheGuidedPath) {
  Enter(6);
  // Row 0 belongs to step 7, hence the step - 7 below. Rows describe the whole state after a step,
  // including locks kept from earlier ones: next stays locked from step 7 on.
  const Controls after[] = {
      // 7: next used up, pointing at buy
      {true, false, true, true, false, true, false, false, false, false},
      // 8: select pointed and usable
      {true, false, true, false, true, true, false, false, false, false},
      // 9: select done, on to the map
      {true, false, true, true, false, false, true, false, false, false},
      // 10: the second level pointed at, the first and the way back locked
      {true, false, true, true, false, false, false, true, true, true},
  };
  for (int step = 7; step <= 10; ++step) {
    tutorial->ActivateStep(step);
    EXPECT_EQ(SaveDataManager::TutorialCurrentStep, step);
    EXPECT_EQ(Now(), after[step - 7]) << step;
  }
  // Step 12 is stored but changes no control, so the snapshot still equals the row of step 10.
  tutorial->ActivateStep(12);
  EXPECT_EQ(SaveDataManager::TutorialCurrentStep, 12);
  EXPECT_EQ(Now(), after[3]);
  tutorial->DeActivateHandGestor(&LevelButton(1).transform().GetChild(2)->gameObject());
  EXPECT_FALSE(Pointed(LevelButton(1), 2));
}

TEST_F(TutorialMainMenuTest, OtherStepsAndACompletedTutorialLeaveTheMenuAlone) {
  Enter(4);
  EXPECT_TRUE(ui->MainMenuePanel->activeSelf());
  EXPECT_FALSE(ui->CharacterSelectionPanel->activeSelf());
  const Controls untouched = Now();
  // Set after the start-up, so ActivateStep must look at the store on each call. It then neither
  // touches the controls nor records the 8, and the step stays 4.
  store.SetInt("TutorialCompleted", 1);
  tutorial->ActivateStep(8);
  EXPECT_EQ(SaveDataManager::TutorialCurrentStep, 4);
  EXPECT_EQ(Now(), untouched);
}

TEST_F(TutorialMainMenuTest, ACompletedTutorialAppliesNoStepOnEntry) {
  store.SetInt("TutorialCompleted", 1);
  Enter(6);
  EXPECT_TRUE(ui->MainMenuePanel->activeSelf());
  EXPECT_FALSE(Locked(*ui->SelectButton));
  EXPECT_FALSE(SaveDataManager::IsTutorialStarted);
}

TEST_F(TutorialMainMenuTest, TheTestingSwitchesCompleteTheTutorialAndOpenEveryLevel) {
  settings.IsTutorialCompletedForTestingOnly = true;
  settings.IsAllLevelsCompeletedForTestingOnly = true;
  // A value other than the expected 0, to show that the start-up resets it.
  SaveDataManager::CurrentLevel = 5;
  testing::internal::CaptureStderr();
  Enter(6);
  const Strings log = test::LogMessages(testing::internal::GetCapturedStderr());
  // Searched for rather than compared as a whole list, because the menu's start-up logs lines of
  // its own.
  EXPECT_NE(std::find(log.begin(), log.end(), "info: IsTutorialCompleted 0"), log.end());
  EXPECT_EQ(store.GetInt("TutorialCompleted"), 1);
  EXPECT_EQ(store.GetInt("IsShowSettingsPanel"), 1);
  // The step moves from 6 to 11, past the last guided one, so the shop does not open and the main
  // panel stays.
  EXPECT_EQ(SaveDataManager::TutorialCurrentStep, 11);
  EXPECT_EQ(SaveDataManager::TotalCompletedLevels(), 7);
  EXPECT_EQ(SaveDataManager::CurrentLevel, 0);
  EXPECT_TRUE(ui->MainMenuePanel->activeSelf());
}

}  // namespace
