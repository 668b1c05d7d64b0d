/*
 * Takes the program from options to exit status. Start builds the world and content, starts the
 * services, runs the added steps and loads the first scene. Run then plays a script, whose
 * commands call back into RunFrames, RunSeconds and Quit, or steps frames until quit_ is set. Both
 * ways go through Frame, which settles the frame time, steers the stick, steps the world and asks
 * the services about quitting. Services and steps must be added before Start, which walks each
 * list once.
 */
#include "engine/app/application.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/script.h"
#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/wall_clock.h"
#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace engine {

Application::Application(Options options)
    : options_(std::move(options)), contentChecks_(std::make_unique<ContentChecks>()) {
  // The dump and stick commands keep references to these members, so both must live as long as
  // commands can run.
  RegisterCoreCommands(commands_, dumpSections_, pilot_);
}

Application::~Application() {
  // The world goes while the services still run, and the log closes last so that messages from
  // either step are still written.
  world_.reset();
  StopServices();
  Log::Close();
}

// Last started, first stopped; what a service plugged in goes with it.
void Application::StopServices() {
  // Covers every added service, even one whose Start failed or was never reached, so Stop must
  // cope with both.
  for (auto it = services_.rbegin(); it != services_.rend(); ++it) {
    (*it)->Stop();
    commands_.Unregister(it->get());
    dumpSections_.Unregister(it->get());
  }
}

void Application::AddService(std::unique_ptr<Service> service) {
  services_.push_back(std::move(service));
}

void Application::OnBeforeFirstScene(std::function<bool(std::string&)> step) {
  beforeFirstScene_.push_back(std::move(step));
}

int Application::Start() {
  std::string logError;
  if (!options_.log.empty() && !Log::OpenFile(options_.log, logError)) {
    std::fprintf(stderr, "bad value for --log: %s\n", logError.c_str());
    return 2;
  }
  // Seeded before the world and content exist, so draws made while loading repeat with the same
  // seed.
  Random::Seed(options_.seed);
  world_ = std::make_unique<World>();
  if ((!options_.utcOffset.empty() && !WallClock::SetUtcOffset(options_.utcOffset)) ||
      (!options_.clock.empty() && !WallClock::SetLocal(options_.clock))) {
    std::fprintf(stderr, "bad --clock or --utc-offset value\n");
    return 2;
  }
  Log::Info("content " + options_.contentDir);
  library_ = std::make_unique<ContentLibrary>(options_.contentDir);
  source_ = std::make_unique<ContentSceneSource>(*library_, contentChecks_.get());
  world_->sceneManager().SetSource(source_.get());
  // The context is local to Start, so a service must not keep a pointer to it.
  ServiceContext context{*world_, options_, commands_, dumpSections_};
  for (auto& service : services_) {
    std::string error;
    if (!service->Start(context, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  for (auto& step : beforeFirstScene_) {
    std::string error;
    if (!step(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  // Comes last, so that the scene's objects find the services started and the added steps done.
  world_->sceneManager().LoadNow(options_.scene);
  return 0;
}

int Application::Run() {
  try {
    if (int status = Start()) return status;
    if (!options_.script.empty()) return RunScript();
    while (!quit_) Frame();
    return 0;
  } catch (const ContentError& e) {
    // Content text (paths, names) may hold control characters: escaped as in the log.
    std::fprintf(stderr, "content error: %s\n", Log::Escaped(e.what()).c_str());
    Log::Error(std::string("content error: ") + e.what());
    return 1;
  }
}

// Headless and scripted frames all last the fixed frame time, and each waits for the
// reading of background loads, so a scenario plays the same in a window as without one. Played
// frames (and those of a paced script) last as long as they really took, held to the target
// frame rate (60 when the game sets none).
bool Application::RealTime() const {
  return !options_.headless && (options_.script.empty() || options_.paced);
}

float Application::Frame() {
  float frameSeconds = options_.dt;
  if (RealTime()) {
    using Clock = std::chrono::steady_clock;
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const auto budget =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // The wait counts from the start of the previous frame. At 60 frames a second, 10 ms of work
    // leaves about 6.7 ms of sleep; 30 ms of work leaves none, and the next step lasts 30 ms.
    if (lastFrame_ != Clock::time_point{}) std::this_thread::sleep_until(lastFrame_ + budget);
    const auto now = Clock::now();
    frameSeconds = lastFrame_ == Clock::time_point{}
                       ? 1.0f / fps
                       : std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
  } else {
    world_->sceneManager().AwaitReading();
  }
  pilot_.Steer();
  world_->Step(frameSeconds);
  for (auto& service : services_)
    if (service->WantsQuit()) Quit();
  if (world_->quitRequested()) quit_ = true;
  return frameSeconds;
}

void Application::RunFrames(long frames) {
  for (long i = 0; i < frames && !quit_; ++i) Frame();
}

// Both arguments describe one wait. In real time the frame that crosses the limit still runs
// whole: 0.04 s at 0.016 s a frame takes three frames.
void Application::RunSeconds(double seconds, long frames) {
  if (!RealTime()) return RunFrames(frames);
  for (double passed = 0; passed < seconds && !quit_;) passed += Frame();
}

void Application::Quit() {
  if (quit_) return;
  world_->Quit();
  quit_ = true;
}

int Application::RunScript() {
  std::ifstream in(options_.script);
  // Opening a folder as a stream succeeds on some systems, hence the separate test.
  if (!in || std::filesystem::is_directory(options_.script)) {
    std::fprintf(stderr, "bad value for --script: cannot read the script %s%s\n",
                 options_.script.c_str(),
                 std::filesystem::is_directory(options_.script) ? ": it is a folder" : "");
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    // The whole text is parsed before the first command runs, so a quote left open anywhere stops
    // the script before it has any effect.
    for (const ScriptLine& line : ParseScript(text.str())) {
      if (quit_) break;
      commands_.Run(line, *this);
    }
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "script %s: %s\n", Log::Escaped(options_.script).c_str(),
                 Log::Escaped(e.what()).c_str());
    Log::Error(std::string("script: ") + e.what());
    return 2;
  }
  // Running out of lines ends the game just as a quit command does.
  Quit();
  return 0;
}

}  // namespace engine
