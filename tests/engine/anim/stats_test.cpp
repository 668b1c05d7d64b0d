/*
 * Takes one stat below zero and above its maximum, and checks what a listener hears and what value
 * remains.
 */
#include <gtest/gtest.h>

#include "engine/anim/stats.h"
#include "engine/scene/world.h"

namespace {

TEST(StatsTest, ValuesStayInRangeAndEachChangeIsAnnouncedOnce) {
  engine::World world;
  auto* stats = world.CreateObject("Rider")->AddComponent<engine::Stats>();
  stats->stats.push_back({"Health", 30, 100, {}});
  std::vector<float> heard;
  stats->Find("Health")->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  stats->ModifyStat({"Health", -10});
  stats->ModifyStat({"Health", -50});  // to exactly 0, not below
  stats->ModifyStat({"Health", -5});   // no change, no event
  stats->SetStat({"Health", 250});
  // From 30, -10 gives 20, -50 would give -30 and stops at 0, and 250 stops at 100.
  EXPECT_EQ(heard, (std::vector<float>{20, 0, 100}));
  EXPECT_EQ(stats->Value("Health"), 100);
  EXPECT_FALSE(stats->Modify("Stamina", 1));
  EXPECT_EQ(stats->Value("Stamina"), 0);
}

}  // namespace
