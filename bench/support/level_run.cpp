/*
 * Drives one gameplay level inside a throwaway data folder. Load builds the application and starts
 * the scene, Start follows it with the taps that begin play, and WalkFrame then steers and
 * advances one frame at a time. Load or Start must come before the other calls that use app_,
 * which is null until then. The chosen row and the stick are static state, outside the object.
 */
#include "level_run.h"

#include <unistd.h>
#include <cmath>
#include <string>

#include "core/save_data_manager.h"
#include "engine/app/application.h"
#include "engine/app/platform_services.h"
#include "engine/app/script.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/service/options.h"
#include "game_types.h"
#include "services/auto_graphics_settings.h"

namespace bench {
namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
// One turn of the walked circle, in seconds: about 2 m across at a walk, clear of the
// start mark's surroundings.
constexpr float kCircleTime = 4.0f;

constexpr const char* kStartPlay =
    "wait 0.5\n"
    "tap /Canvas/SkipCutSceneButton\n"
    "wait 1\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 1\n";
// Appended after kStartPlay, so the button is tapped once play has begun.
constexpr const char* kPathOn = "tap /Canvas/GamePlayPanel/PathOnButton\n";

engine::Options LevelOptions(const fs::path& data, bool windowed) {
  engine::Options options;
  options.headless = !windowed;
  options.scene = 2;
  options.contentDir = SR_CONTENT_DIR;
  options.dataDir = data.string();
  options.log = (data / "log.txt").string();
  options.prefs = {"TutorialCompleted=int:1"};
  return options;
}
}  // namespace

bool LevelRun::Start(int row, bool pathOn, std::string& error, bool windowed) {
  if (!Load(row, error, windowed)) return false;
  Play(std::string(kStartPlay) + (pathOn ? kPathOn : ""));
  return true;
}

bool LevelRun::Load(int row, std::string& error, bool windowed) {
  // The static initialiser registers the types once per process, however many levels are loaded.
  static const bool registered = (RegisterGameTypes(), true);
  (void)registered;
  data_ = fs::temp_directory_path() /
          ("sr-level-run-" + std::to_string(::getpid()) + "-" + std::to_string(row));
  // A folder left under the same process id and row would bring its old preferences and log into
  // this run.
  fs::remove_all(data_);
  fs::create_directories(data_);
  // Set before the application starts, since the scene loads the level of this row.
  SaveDataManager::CurrentLevel = row;
  app_ = std::make_unique<engine::Application>(LevelOptions(data_, windowed));
  AddGameContentChecks(app_->contentChecks());
  engine::AddPlatformServices(*app_);
  if (app_->Start() != 0) {
    error = "the gameplay scene did not start on row " + std::to_string(row);
    return false;
  }
  return true;
}

void LevelRun::RunFrames(long frames) {
  app_->RunFrames(frames);
}

void LevelRun::Play(const std::string& script) {
  for (const engine::ScriptLine& line : engine::ParseScript(script))
    app_->commands().Run(line, *app_);
}

LevelRun::LevelRun() = default;

LevelRun::~LevelRun() {
  // The application goes first because its log and data live in the folder removed below. Input is
  // static and outlives it, so it is reset for the next run.
  app_.reset();
  engine::Input::Reset();
  fs::remove_all(data_);
}

void LevelRun::HoldQuality() {
  engine::World& world = engine::World::current();
  if (auto* chooser = world.FindObjectOfType<AutoGraphicsSettings>())
    world.DestroyNow(&chooser->gameObject());
  engine::Time::SetTargetFrameRate(100000);  // unpaced: as fast as frames can be drawn
}

double LevelRun::PhysicsSeconds() const {
  const engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
  return physics ? physics->stepSeconds() : 0.0;
}

void LevelRun::WalkFrame() {
  // Frame 0 gives the stick (0, 1), frame 60 a quarter turn and (1, 0), and frame 240 completes
  // the circle.
  const float turn = 2.0f * 3.14159265f * kFrame * static_cast<float>(frame_++) / kCircleTime;
  engine::Input::SetStick(engine::Vec2(std::sin(turn), std::cos(turn)));
  app_->RunFrames(1);
}

}  // namespace bench
