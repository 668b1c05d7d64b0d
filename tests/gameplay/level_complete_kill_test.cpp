#include <gtest/gtest.h>

#include "core/save_data_manager.h"
#include "gameplay_fixture.h"
#include "tests/support/store_kill.h"

namespace {
using Save = SaveDataManager;

class LevelCompleteKillTest : public test::GameplayFixture {};

// The win of level 0 at tutorial step 10 owes its reward, unlocks level 1 and completes
// the tutorial. Killed as it stores each of the three, and not at all: all or none.
TEST_F(LevelCompleteKillTest, AKillDuringTheWinStoresTheLevelTheTutorialAndTheRewardOrNone) {
  Save::CurrentLevel = 0;
  Save::TutorialCurrentStep = 10;
  struct Case {
    int killAtWrite;
    bool killed, won;
  } cases[] = {{1, true, false}, {2, true, false}, {3, true, false}, {4, false, true}};
  for (const Case& c : cases) {
    store.SetInt("TotalCompletedLevels", 0);
    store.SetInt("TutorialCompleted", 0);
    store.SetFloat("CashOwed", 0);
    EXPECT_EQ(test::KilledAtStoreWrite(dir, c.killAtWrite,
                                       [&] {
                                         host->StartRoutine(game->LevelComplete(0));
                                         Frames(2);
                                       }),
              c.killed)
        << c.killAtWrite;
    EXPECT_EQ(Save::TotalCompletedLevels(), c.won ? 1 : 0) << c.killAtWrite;
    EXPECT_EQ(Save::IsTutorialCompleted(), c.won ? 1 : 0) << c.killAtWrite;
    EXPECT_EQ(Save::cashOwed(), c.won ? 100 : 0) << c.killAtWrite;
  }
  Save::TutorialCurrentStep = 0;
}

}  // namespace
