// How long each quest level takes to start (support/level_run.h): the gameplay scene
// loaded headless on the level's row of the level table (content read, level
// instantiated, rider spawned), then its first frame, in which every component of the
// level starts, the navigation mesh among them. Each iteration starts the level afresh
// in a new application. Its time is the load and the first frame together; the
// counters give each on its own, in milliseconds.
//
// The first frame takes the level's baked navigation mesh after checking that it was
// baked from the geometry the level holds: BM_BakedMeshCheck measures that check
// (collecting the walkable geometry and hashing it) on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_input_hash.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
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

void BM_BakedMeshCheck(benchmark::State& state, int row) {
  bench::LevelRun run;
  std::string error;
  if (!run.Load(row, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  run.RunFrames(1);
  const auto& surfaces = engine::NavMeshSurface::live();
  if (surfaces.empty() || !surfaces.front()->baked()) {
    state.SkipWithError("the level's navigation mesh is not baked");
    return;
  }
  const engine::NavMeshSurface& surface = *surfaces.front();
  size_t vertices = 0;
  for (auto _ : state) {
    const engine::NavGeometry geometry = engine::CollectWalkableGeometry(surface.gameObject());
    benchmark::DoNotOptimize(engine::NavInputHash(geometry, surface.settings));
    vertices = geometry.vertices.size() / 3 + geometry.solids.size();
  }
  state.counters["vertices_and_solids"] = static_cast<double>(vertices);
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
BENCHMARK_CAPTURE(BM_BakedMeshCheck, broken_starlight, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakedMeshCheck, path_of_light, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakedMeshCheck, whispering, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakedMeshCheck, witch_trick, 4)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
