// The frame cost of each quest level as it is played: the gameplay scene loaded on a
// row of the level table, the opening cut scene skipped, play begun (with the guidance
// path on where the level has one), and the rider walking round in a circle, so that
// physics, the character controllers, the animators, the trigger zones, the path and
// the HUD all run. A headless frame draws nothing: its time (one iteration) is the
// game's logic and physics. Reports it, and heap allocations per frame once the level
// has settled (the aim is none).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/save_data_manager.h"
#include "engine/app/application.h"
#include "engine/app/platform_services.h"
#include "engine/app/script.h"
#include "engine/input/input.h"
#include "engine/service/options.h"
#include "game_types.h"
#include "support/allocation_count.h"

namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
// One turn of the walked circle, in seconds: about 2 m across at a walk, clear of the
// start mark's surroundings.
constexpr float kCircleTime = 4.0f;
constexpr int kSettleFrames = 120;

constexpr const char* kStartPlay =
    "wait 0.5\n"
    "tap /Canvas/SkipCutSceneButton\n"
    "wait 1\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 1\n";
constexpr const char* kPathOn = "tap /Canvas/GamePlayPanel/PathOnButton\n";

engine::Options LevelOptions(const fs::path& data) {
  engine::Options options;
  options.headless = true;
  options.scene = 2;
  options.contentDir = SR_CONTENT_DIR;
  options.dataDir = data.string();
  options.log = (data / "log.txt").string();
  options.prefs = {"TutorialCompleted=int:1"};
  return options;
}

void Play(engine::Application& app, const std::string& script) {
  for (const engine::ScriptLine& line : engine::ParseScript(script)) app.commands().Run(line, app);
}

// Holds the stick round the circle for one frame, and steps it.
void WalkFrame(engine::Application& app, long frame) {
  const float turn = 2.0f * 3.14159265f * kFrame * static_cast<float>(frame) / kCircleTime;
  engine::Input::SetStick(engine::Vec2(std::sin(turn), std::cos(turn)));
  app.RunFrames(1);
}

void BM_LevelFrame(benchmark::State& state, int row, bool pathOn) {
  static const bool registered = (RegisterGameTypes(), true);
  (void)registered;
  const fs::path data =
      fs::temp_directory_path() / ("sr-level-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  SaveDataManager::CurrentLevel = row;
  {
    engine::Application app(LevelOptions(data));
    AddGameContentChecks(app.contentChecks());
    engine::AddPlatformServices(app);
    if (app.Start() != 0) {
      state.SkipWithError("the gameplay scene did not start");
      return;
    }
    Play(app, std::string(kStartPlay) + (pathOn ? kPathOn : ""));
    long frame = 0;
    for (; frame < kSettleFrames; ++frame) WalkFrame(app, frame);
    const long before = bench::Allocations();
    const long first = frame;
    for (auto _ : state) WalkFrame(app, frame++);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frame - first);
  }
  engine::Input::Reset();
  fs::remove_all(data);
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
