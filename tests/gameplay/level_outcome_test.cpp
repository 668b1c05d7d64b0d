#include "core/save_data_manager.h"
#include "engine/base/time.h"
#include "gameplay_fixture.h"

namespace {
using Save = SaveDataManager;

class LevelOutcomeTest : public test::GameplayFixture {
 protected:
  LevelOutcomeTest() { store.SetInt("TutorialCompleted", 1); }
  void Win() {
    host->StartRoutine(game->LevelComplete(0));
    Frames(2);
  }
};

struct Progression {
  int current, completed, expectedCurrent, expectedCompleted;
};

TEST_F(LevelOutcomeTest, WinningMovesTheProgressOn) {
  // Three levels: the newest, an earlier one, and the last one when it is the newest;
  // then progress kept from a longer table, which stays stored while the level index
  // stays within this one.
  const Progression cases[] = {{0, 0, 1, 1}, {1, 2, 2, 2}, {2, 2, 0, 2},
                               {0, 2, 1, 2}, {1, 5, 2, 5}, {2, 5, 0, 5}};
  for (const Progression& c : cases) {
    Save::CurrentLevel = c.current;
    Save::set_TotalCompletedLevels(c.completed);
    Win();
    EXPECT_EQ(Save::CurrentLevel, c.expectedCurrent) << c.current << "/" << c.completed;
    EXPECT_EQ(Save::TotalCompletedLevels(), c.expectedCompleted) << c.current << "/" << c.completed;
  }
  Save::CurrentLevel = 0;
}

TEST_F(LevelOutcomeTest, FailingStoresNothing) {
  Save::CurrentLevel = 1;
  host->StartRoutine(game->LevelFailed(0));
  Frames(2);
  EXPECT_EQ(Save::CurrentLevel, 1);
  EXPECT_FALSE(store.HasKey("TotalCompletedLevels"));
  Save::CurrentLevel = 0;
}

TEST_F(LevelOutcomeTest, PausingHoldsTheFailedPanel) {
  hud->levelFailed.panel = Panel("Failed");
  host->StartRoutine(hud->GameOver(1));
  engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_FALSE(hud->levelFailed.panel->activeSelf());
  engine::Time::SetTimeScale(1);
  Frames(60);
  EXPECT_TRUE(hud->levelFailed.panel->activeSelf());
}

TEST_F(LevelOutcomeTest, TheRewardFollowsTheStoredLevelValue) {
  EXPECT_EQ(game->currentLevel() * 10 + 100, 100);
  store.SetInt("currentLevel", 7);  // read modulo the three rows
  EXPECT_EQ(game->currentLevel(), 1);
  store.SetInt("currentLevel", -4);
  EXPECT_EQ(game->currentLevel(), -1);
}

}  // namespace
