// How long each quest level takes to start (support/level_run.h): the gameplay scene
// loaded headless on the level's row of the level table (content read, level
// instantiated, rider spawned), then its first frame, in which every component of the
// level starts, the navigation mesh among them. Each iteration starts the level afresh
// in a new application. Its time is the load and the first frame together; the
// counters give each on its own, in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "support/level_run.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_LevelStart(benchmark::State& state, int row) {
  double load = 0, firstFrame = 0;
  for (auto _ : state) {
    bench::LevelRun run;
    std::string error;
    const Clock::time_point begin = Clock::now();
    if (!run.Load(row, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const Clock::time_point loaded = Clock::now();
    run.RunFrames(1);
    const Clock::time_point done = Clock::now();
    load += Seconds(loaded - begin);
    firstFrame += Seconds(done - loaded);
    state.SetIterationTime(Seconds(done - begin));
  }
  state.counters["load_ms"] = benchmark::Counter(load * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["first_frame_ms"] =
      benchmark::Counter(firstFrame * 1e3, benchmark::Counter::kAvgIterations);
}

#define LEVEL_START(name, row)                \
  BENCHMARK_CAPTURE(BM_LevelStart, name, row) \
      ->UseManualTime()                       \
      ->Iterations(10)                        \
      ->Unit(benchmark::kMillisecond)
LEVEL_START(broken_starlight, 0);
LEVEL_START(shimmering_stream, 1);
LEVEL_START(path_of_light, 2);
LEVEL_START(whispering, 3);
LEVEL_START(witch_trick, 4);
}  // namespace

BENCHMARK_MAIN();
