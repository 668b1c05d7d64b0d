/*
 * Holds the settings, frame-rate counter and run sequence shared by the benchmarks that draw in a
 * window.
 */
#include "drawn_frames.h"

namespace bench {

// Real time is also what the fps rate is divided by, so time spent waiting counts too.
void DrawnFrames(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}

void CountFps(benchmark::State& state) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

int RunRegistered(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
