#pragma once
#include "engine/base/math.h"

namespace engine {

// The steps of one press, as interface components receive them: down and up on the
// element pressed, click when released over the same element, and the drag steps
// while the pointer moves in between.
enum class PointerCall { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerData {
  int pointerId = -1;
  Vec2 position{0.0f};       // screen pixels
  Vec2 pressPosition{0.0f};  // where the press began
};

// Implemented by interface components that react to the pointer. A press goes to the
// nearest object, from the one hit upwards through its parents, that has an enabled
// component handling that step; every such component of that object receives it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(PointerCall call) const = 0;
  virtual void OnPointer(PointerCall call, const PointerData& data) = 0;
};

// Implemented by interface components whose look follows their state (a slider's
// fill, a toggle's check mark): called on each layout, before their children are
// placed.
class LayoutListener {
 public:
  virtual ~LayoutListener() = default;
  virtual void BeforeLayout() = 0;
};

}  // namespace engine
