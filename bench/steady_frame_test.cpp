// A steady frame of every quest level allocates nothing: the rider walking round its
// circle by the start mark with the guidance path on, the zones, animators, camera and
// HUD all running. The count is exact, so unlike the frame times it can be a test. The
// first twelve seconds fill every list to its working size; the counted four come
// before the walk drifts into the stream or off the witch's ridge, where the level
// ends (which is not a steady frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/allocation_count.h"
#include "support/level_run.h"

namespace {
constexpr int kCountedFrames = 240;

// The frames of the walk after the settling ones that allocated, with their counts.
std::vector<std::string> AllocatingFrames(bench::LevelRun& run) {
  for (int frame = 0; frame < bench::kSteadyAfterFrames; ++frame) run.WalkFrame();
  std::vector<std::string> allocating;
  for (int frame = 0; frame < kCountedFrames; ++frame) {
    const long before = bench::Allocations();
    run.WalkFrame();
    if (const long n = bench::Allocations() - before)
      allocating.push_back("frame " + std::to_string(frame) + ": " + std::to_string(n));
  }
  return allocating;
}

class SteadyFrame : public ::testing::TestWithParam<int> {};

TEST_P(SteadyFrame, AllocatesNothing) {
  bench::LevelRun run;
  std::string error;
  ASSERT_TRUE(run.Start(GetParam(), true, error)) << error;
  const std::vector<std::string> allocating = AllocatingFrames(run);
  EXPECT_TRUE(allocating.empty()) << testing::PrintToString(allocating);
}

INSTANTIATE_TEST_SUITE_P(QuestLevels, SteadyFrame, testing::Range(0, 5));

// On the horse: the rider follows the path to the horse that waits apart on the Path of
// Light, mounts, and rides the circle.
TEST(SteadyFrame, RidingAllocatesNothing) {
  bench::LevelRun run;
  std::string error;
  ASSERT_TRUE(run.Start(2, true, error)) << error;
  run.Play(
      "stick along @PathDrawScript.lineRenderer\n"
      "wait 7\n"
      "tap /Canvas/GamePlayPanel/MountButton\n"
      "wait 1\n");
  const std::vector<std::string> allocating = AllocatingFrames(run);
  EXPECT_TRUE(allocating.empty()) << testing::PrintToString(allocating);
}
}  // namespace
