#pragma once

namespace engine {

// A platform service plugged into the frame loop (input, physics, audio, rendering).
// The world calls each hook at its step of the frame order, systems in the order added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void PollInput() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void AfterLateUpdate() {}
  virtual void Render() {}
  virtual void EndFrame() {}
};

}  // namespace engine
