#pragma once
// A quest level as a player plays it, for the frame measurements: the gameplay scene
// loaded headless on a row of the level table, the opening cut scene skipped, play begun
// (with the guidance path on where asked), and the rider walking round a circle about
// 2 m across, so that physics, the character controllers, the animators, the trigger
// zones, the path and the HUD all run.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Application;
}

namespace bench {

// The frames of the walk after which every list has grown to its working size: from
// here on a frame is steady.
constexpr int kSteadyAfterFrames = 720;

class LevelRun {
 public:
  LevelRun();
  // False (with a message in `error`) when the scene does not start. `windowed` opens
  // the game's window (1280x720) and draws every frame, as fast as it can.
  bool Start(int row, bool pathOn, std::string& error, bool windowed = false);
  // What Start does before any frame runs: the gameplay scene loaded on `row`, the level
  // instantiated, the rider spawned. False (with a message in `error`) when it fails.
  bool Load(int row, std::string& error, bool windowed = false);
  ~LevelRun();
  // Frames with no input.
  void RunFrames(long frames);
  // Scenario script lines, as a player's input: taps, the stick, waits.
  void Play(const std::string& script);
  // One frame of the walk.
  void WalkFrame();
  // The wall-clock seconds the level's physics steps have taken so far.
  double PhysicsSeconds() const;
  // Stops the automatic graphics quality choosing for the run, so a measurement can set
  // the level itself.
  void HoldQuality();

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Application> app_;
  long frame_ = 0;
};

}  // namespace bench
