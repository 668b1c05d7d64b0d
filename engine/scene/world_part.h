#pragma once

namespace engine {

class Component;

// The machinery of a layer above the scene graph that keeps per-world state: timed
// routines, delayed calls, tweens. The world owns one part per slot, made on first use
// by the layer that defines it, and steps the slots in this order (frame steps 5 and 6).
enum class WorldPartSlot { Routines, DelayedCalls, Tweens, Count };

class WorldPart {
 public:
  virtual ~WorldPart() = default;
  // Its step of the frame order.
  virtual void Step() = 0;
  // The component's object left the hierarchy (routines end there).
  virtual void OnOwnerDeactivated(const Component* /*component*/) {}
  // The component is being destroyed: nothing of it may run again.
  virtual void OnOwnerDestroyed(const Component* /*component*/) {}
};

}  // namespace engine
