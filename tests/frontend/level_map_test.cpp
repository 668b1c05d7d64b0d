/*
 * Tests the level map as the menu controller lays it out: labels, locks, the pulse of the newest
 * open level and what a press does. The fixture builds the buttons, a test stores the progress or
 * alters a button, and StartMenu then applies the controller to them. Results are read back from
 * the scene objects and from SaveDataManager.
 */
#include <gtest/gtest.h>

#include "../support/log_messages.h"
#include "core/save_data_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main_menu_scene.h"

namespace {
using Strings = std::vector<std::string>;

class LevelMapTest : public test::MainMenuScene {
 protected:
  // Two characters and five levels, so level indices run from 0 to 4 and a completed count of 4
  // opens the last one.
  LevelMapTest() : MainMenuScene(2, 5) {}
  // The fixture writes "authored" into this label, so any "Level n" text read here was put there
  // by the menu.
  std::string Number(int level) const {
    return LevelButton(level)
        .transform()
        .GetChild(0)
        ->gameObject()
        .GetComponent<engine::Text>()
        ->text;
  }
  // Reads the lock's own flag, which still tells open from locked while the map panel above it is
  // inactive.
  bool LockShown(int level) const {
    return LevelButton(level).transform().GetChild(1)->gameObject().activeSelf();
  }
  float Scale(int level) const { return LevelButton(level).transform().localScale().x; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class LevelMapPulse : public LevelMapTest, public ::testing::WithParamInterface<int> {};

// The highest open level, at the start, at a middle level and at the last one.
TEST_P(LevelMapPulse, OpenLevelsLoseTheirLocksAndTheNewestPulses) {
  const int completed = GetParam();
  // Must come before StartMenu, which lays out the map at once from the stored progress.
  SaveDataManager::set_TotalCompletedLevels(completed);
  StartMenu();
  EXPECT_FLOAT_EQ(Scale(completed), 0.9f);
  float low = 1, high = 0;
  // 90 frames are 1.5 s, long enough to see the scale rise from 0.9 to 1 and come back.
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    low = std::min(low, Scale(completed));
    high = std::max(high, Scale(completed));
  }
  EXPECT_NEAR(low, 0.9f, 0.01f);  // back down after a full second
  EXPECT_NEAR(high, 1.0f, 0.01f);
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(Number(level), "Level " + std::to_string(level + 1));
    // With 3 completed, levels 0 to 3 are open and only level 4 keeps its lock.
    EXPECT_EQ(LockShown(level), level > completed) << level;
    if (level != completed) {
      EXPECT_FLOAT_EQ(Scale(level), 1.0f) << level;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Newest, LevelMapPulse, ::testing::Values(0, 3, 4));

TEST_F(LevelMapTest, AButtonWithoutANumberLabelIsStillLaidOut) {
  engine::SceneObject& number = LevelButton(1).transform().GetChild(0)->gameObject();
  world.DestroyNow(number.GetComponent<engine::Text>());
  StartMenu();
  EXPECT_EQ(number.GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(menu->AllLevelButtons.size(), 5u);
  EXPECT_EQ(Number(2), "Level 3");
}

TEST_F(LevelMapTest, ALockedLevelOnlyLogsAndAnOpenOneLoadsBehindTheLoadingScreen) {
  SaveDataManager::set_TotalCompletedLevels(3);
  ui->LevelManagerPanel->SetActive(true);
  StartMenu();
  // Capture begins after StartMenu so that set-up messages stay out of the exact comparison below.
  testing::internal::CaptureStderr();
  LevelButton(4).GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(ui->LoadingPanel->activeSelf());
  // Still the 0 that the fixture set, so the locked press chose nothing.
  EXPECT_EQ(SaveDataManager::CurrentLevel, 0);
  LevelButton(2).GetComponent<engine::Button>()->Press();
  const Strings log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(log, (Strings{"info: Level Locked", "info: Level Clicked"}));
  EXPECT_EQ(SaveDataManager::CurrentLevel, 2);
  EXPECT_TRUE(ui->LoadingPanel->activeSelf());
  EXPECT_EQ(loading->LoadingPercentageText->text, "0%");
}

}  // namespace
