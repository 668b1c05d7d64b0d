#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/stick_pilot.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"
#include "engine/service/script_commands.h"
#include "engine/service/service.h"

namespace engine {

class World;
class ContentChecks;
class ContentLibrary;
class ContentSceneSource;

// Runs the game: options, log, content, services, first scene, then frames until quit
// (headless runs step a fixed frame time; a scenario script drives them).
class Application : public ScriptHost {
 public:
  explicit Application(Options options);
  ~Application() override;

  // Registered before start; started in the order added.
  void AddService(std::unique_ptr<Service> service);
  // Runs before the first scene loads, once the store and services exist.
  void OnBeforeFirstScene(std::function<bool(std::string& error)> step);
  // The process exit status: 0 done, 1 content error, 2 usage or script error.
  int Run();
  // What Run does before the first frame: the content, the services, the first
  // scene. For a program that steps the frames itself (RunFrames); a content error
  // throws.
  int Start();

  // The authoring checks every scene load runs; the game adds its own before Run.
  ContentChecks& contentChecks() { return *contentChecks_; }
  World& world() { return *world_; }
  ScriptCommands& commands() { return commands_; }
  DumpSections& dumpSections() { return dumpSections_; }
  const Options& options() const { return options_; }

  void RunFrames(long frames) override;
  void RunSeconds(double seconds, long frames) override;
  float frameTime() const override { return options_.dt; }
  void Quit() override;

 private:
  // Steps one frame; returns its frame time.
  float Frame();
  // Whether frames last as long as they really take (a window without a script, or
  // with --paced).
  bool RealTime() const;
  int RunScript();
  void StopServices();

  Options options_;
  ScriptCommands commands_;
  DumpSections dumpSections_;
  StickPilot pilot_;
  std::unique_ptr<World> world_;
  std::unique_ptr<ContentChecks> contentChecks_;  // outlives the scene source below
  std::unique_ptr<ContentLibrary> library_;
  std::unique_ptr<ContentSceneSource> source_;
  std::vector<std::unique_ptr<Service>> services_;
  std::vector<std::function<bool(std::string&)>> beforeFirstScene_;
  bool quit_ = false;
  std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace engine
