// Frames per second of each quest level drawn in a 1280x720 window, at the cheapest and
// at the most expensive graphics quality: the rider walking round its circle with the
// path on (support/level_run.h), every frame drawn as fast as it can be. Without a
// display it starts itself again under Xvfb (Mesa's software renderer on these machines).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "engine/render/quality_settings.h"
#include "support/drawn_frames.h"
#include "support/level_run.h"
#include "support/xvfb.h"

namespace {
constexpr int kSettleFrames = 60;

// CPU seconds used by the whole process, the software renderer's threads included.
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}
constexpr const char* kLevels[] = {"broken_starlight", "shimmering_stream", "path_of_light",
                                   "whispering", "witch_trick"};

void BM_LevelDrawn(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0));
  const bool top = state.range(1) != 0;
  bench::LevelRun run;
  std::string error;
  if (!run.Start(row, true, error, true)) {
    state.SkipWithError(error.c_str());
    return;
  }
  run.HoldQuality();
  const int levels = static_cast<int>(engine::QualitySettings::levels().size());
  engine::QualitySettings::SetQualityLevel(top ? levels - 1 : 0);
  state.SetLabel(std::string(kLevels[row]) + " " + engine::QualitySettings::current().name);
  for (int frame = 0; frame < kSettleFrames; ++frame) run.WalkFrame();
  const double cpuStart = ProcessSeconds();
  for (auto _ : state) run.WalkFrame();
  const double frames = static_cast<double>(state.iterations());
  bench::CountFps(state);
  // The work a frame costs on all cores: a steadier figure than the fps on a machine
  // that other jobs share, since it hardly moves with their load.
  state.counters["cpu_ms"] = (ProcessSeconds() - cpuStart) * 1000 / frames;
}
}  // namespace

int main(int argc, char** argv) {
  bench::RunUnderXvfbIfNeeded(argc, argv);
  benchmark::RegisterBenchmark("LevelDrawn", BM_LevelDrawn)
      ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
      ->Apply(bench::DrawnFrames);
  return bench::RunRegistered(argc, argv);
}
