// The frame cost of each quest level as it is played (support/level_run.h: the rider
// walking round a circle, with the guidance path on where the level has one). A
// headless frame draws nothing: its time (one iteration) is the game's logic and
// physics. Reports it, and heap allocations per frame once the level has settled.
#include <benchmark/benchmark.h>

#include <string>

#include "support/allocation_count.h"
#include "support/level_run.h"

namespace {
constexpr int kSettleFrames = 120;

void BM_LevelFrame(benchmark::State& state, int row, bool pathOn) {
  bench::LevelRun run;
  std::string error;
  if (!run.Start(row, pathOn, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int frame = 0; frame < kSettleFrames; ++frame) run.WalkFrame();
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    run.WalkFrame();
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK_CAPTURE(BM_LevelFrame, broken_starlight, 0, true)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, shimmering_stream, 1, false)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, path_of_light, 2, true)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, whispering, 3, true)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, witch_trick, 4, false)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
