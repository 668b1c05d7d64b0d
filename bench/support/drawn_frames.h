#pragma once
// What the windowed benchmarks share: frames drawn as fast as they can be, timed by the
// wall clock and counted as frames per second.
#include <benchmark/benchmark.h>

namespace bench {

// Times by the wall clock (the software renderer draws on threads of its own), in
// milliseconds, each case for at least two seconds.
void DrawnFrames(benchmark::internal::Benchmark* b);
// The case's iterations as frames per second.
void CountFps(benchmark::State& state);
// Runs every registered benchmark, as BENCHMARK_MAIN does.
int RunRegistered(int argc, char** argv);

}  // namespace bench
