#pragma once
#include "engine/base/math.h"

namespace engine {

class DrawList2D;

// One touch or mouse button, in screen pixels (origin bottom left). The mouse is
// pointer -1; touches are numbered from 0 in the order they went down.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Down;
  int pointerId = -1;
  Vec2 position{0.0f};
};

// Something drawn over the 3D view that also takes the pointer input (the interface).
// The window hands every pointer event to its layers in the order they were added.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual void OnPointer(const PointerEvent& event) = 0;
  // Fills `list` with this layer's triangles for the current screen.
  virtual void Draw(DrawList2D& list) = 0;
};

}  // namespace engine
