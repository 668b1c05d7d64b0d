#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/window.h"
#include "engine/scene/frame_system.h"
#include "engine/service/service.h"

namespace engine {

class GlRenderer;
class ScriptCommands;
class ScreenLayer;

// The window and the renderer. Windowed runs open the window before the first scene,
// poll its events at step 1 of each frame (quit, keys and gamepad sticks into Input,
// pointers to the screen layers) and draw at step 8. Headless runs open nothing and draw nothing;
// both read the quality list, keep the render settings per scene, and offer the
// `screenshot FILE` script command (an error when headless).
class RenderService : public Service, public FrameSystem, private Window::Listener {
 public:
  RenderService();
  ~RenderService() override;

  // Layers drawn over the 3D view and given pointer input, in the order added.
  void AddLayer(ScreenLayer* layer) { layers_.push_back(layer); }

  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;
  bool WantsQuit() const override { return quit_; }

  void PollInput() override;
  void Render() override;

  // Draws the current state and writes it as a PNG; false with a message.
  bool Screenshot(const std::string& file, std::string& error);

 private:
  void OnQuit() override { quit_ = true; }
  void OnResize(int width, int height) override;
  void OnKey(const std::string& name, bool down) override;
  void OnStick(GamepadStick stick, Vec2 value) override;
  void OnPointer(const PointerEvent& event) override;
  bool OpenWindow(World& world, std::string& error);
  void RegisterCommands(ScriptCommands& commands);

  Window window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::vector<ScreenLayer*> layers_;
  World* world_ = nullptr;
  bool quit_ = false;
  // A scenario's window shows one frame in kScriptedDrawEvery: its frames are not
  // timed, a screenshot draws its own, and software rendering would spend most of the
  // run drawing frames nobody reads.
  static constexpr long kScriptedDrawEvery = 4;
  bool scripted_ = false;
  long frames_ = 0;
};

}  // namespace engine
