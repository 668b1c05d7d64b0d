// The frame cost of each quest level as it is played (support/level_run.h: the rider
// walking round a circle, with the guidance path on where the level has one). A
// headless frame draws nothing: its time (one iteration) is the game's logic and
// physics. Reports, once the level has settled, heap allocations per frame, the share
// of the frame in the physics step, and how many times faster than real time the
// level plays headless (a frame stands for a 60th of a second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "support/allocation_count.h"
#include "support/level_run.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

void BM_LevelFrame(benchmark::State& state, int row, bool pathOn) {
  bench::LevelRun run;
  std::string error;
  if (!run.Start(row, pathOn, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int frame = 0; frame < bench::kSteadyAfterFrames; ++frame) run.WalkFrame();
  const long allocationsBefore = bench::Allocations();
  const double physicsBefore = run.PhysicsSeconds();
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;
  for (auto _ : state) {
    run.WalkFrame();
    ++frames;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(frames);
  state.counters["physics_share"] = (run.PhysicsSeconds() - physicsBefore) / seconds;
  state.counters["times_real_time"] = static_cast<double>(frames) * kFrameSeconds / seconds;
}
// Four seconds of steady frames, as many as the walk has before it drifts into the
// stream or off the witch's ridge (the level ends there); five fresh runs for the median.
void SteadyFrames(benchmark::internal::Benchmark* b) {
  b->Iterations(240)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_LevelFrame, broken_starlight, 0, true)->Apply(SteadyFrames);
BENCHMARK_CAPTURE(BM_LevelFrame, shimmering_stream, 1, false)->Apply(SteadyFrames);
BENCHMARK_CAPTURE(BM_LevelFrame, path_of_light, 2, true)->Apply(SteadyFrames);
BENCHMARK_CAPTURE(BM_LevelFrame, whispering, 3, true)->Apply(SteadyFrames);
BENCHMARK_CAPTURE(BM_LevelFrame, witch_trick, 4, false)->Apply(SteadyFrames);
}  // namespace

BENCHMARK_MAIN();
