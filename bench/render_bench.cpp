// Frames per second of the demo scene (content/scenes/render_demo.json) drawn in a
// 1280×720 window, one run per quality level, cheapest first, so the levels' costs
// sit side by side. Without a display it starts itself again under Xvfb (Mesa's
// software renderer on these machines). SR_CONTENT_DIR picks another content folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/register_audio_types.h"
#include "engine/camera/register_camera_types.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/register_core_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/device_service.h"
#include "engine/platform/register_platform_types.h"
#include "engine/render/quality_settings.h"
#include "engine/render/register_render_types.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"
#include "engine/service/script_commands.h"
#include "engine/service/service.h"
#include "engine/tween/register_tween_types.h"
#include "engine/ui/event_system.h"
#include "engine/ui/register_ui_types.h"
#include "support/drawn_frames.h"
#include "support/xvfb.h"

namespace {
constexpr int kDemoScene = 3;

std::string ContentDir() {
  if (const char* dir = std::getenv("SR_CONTENT_DIR")) return dir;
  return SR_CONTENT_DIR;
}

// The demo scene in a window, made once for all runs.
struct Game {
  engine::World world;
  engine::ContentLibrary library{ContentDir()};
  engine::ContentSceneSource source{library};
  engine::Options options;
  engine::ScriptCommands commands;
  engine::DumpSections sections;
  engine::DeviceService device;
  engine::RenderService render;
  bool ready = false;

  Game() {
    engine::ServiceContext context{world, options, commands, sections};
    std::string error;
    world.sceneManager().SetSource(&source);
    render.AddLayer(&engine::EventSystem::Get());
    ready = device.Start(context, error) && render.Start(context, error);
    if (!ready) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return;
    }
    world.sceneManager().LoadNow(kDemoScene);
  }
  ~Game() { render.Stop(); }
};

Game& TheGame() {
  static Game game;
  return game;
}

void BM_DemoSceneFrame(benchmark::State& state) {
  Game& game = TheGame();
  if (!game.ready) {
    state.SkipWithError("no window");
    return;
  }
  const int level = static_cast<int>(state.range(0));
  engine::QualitySettings::SetQualityLevel(level);
  state.SetLabel(engine::QualitySettings::current().name);
  for (int i = 0; i < 5; ++i) game.world.Step(1.0f / 60);  // targets made, textures uploaded
  for (auto _ : state) game.world.Step(1.0f / 60);
  bench::CountFps(state);
}

void QualityLevels(benchmark::internal::Benchmark* b) {
  for (size_t i = 0; i < engine::QualitySettings::levels().size(); ++i) b->Arg(static_cast<int>(i));
}

}  // namespace

int main(int argc, char** argv) {
  bench::RunUnderXvfbIfNeeded(argc, argv);
  engine::RegisterCoreTypes();
  engine::RegisterTweenTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterCameraTypes();
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  engine::RegisterUiTypes();
  engine::RegisterAudioTypes();
  TheGame();  // reads the quality list the runs are made from
  benchmark::RegisterBenchmark("DemoSceneFrame", BM_DemoSceneFrame)
      ->Apply(QualityLevels)
      ->Apply(bench::DrawnFrames);
  return bench::RunRegistered(argc, argv);
}
