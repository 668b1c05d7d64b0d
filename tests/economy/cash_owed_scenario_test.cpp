// Cash a killed run still owed the player (its reward's coins were in flight) is paid
// when the next run starts, in the menu or straight into a level.
#include <gtest/gtest.h>

#include "scenario.h"

namespace {

TEST(CashOwedScenario, TheNextStartPaysWhatAKilledRunOwed) {
  for (const char* scene : {"1", "2"}) {
    auto run = test::RunScenario("frames 2\ndump start.json\nquit\n",
                                 {"--scene", scene, "--pref", "TutorialCompleted=int:1", "--pref",
                                  "totalCash=float:100", "--pref", "CashOwed=float:40"});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto store = run.Dump("start.json")["store"];
    EXPECT_EQ(store["totalCash"]["value"], 140.0) << scene;
    EXPECT_EQ(store["CashOwed"]["value"], 0.0) << scene;
  }
}

}  // namespace
