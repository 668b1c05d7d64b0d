#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class AxisOptions { Both, Horizontal, Vertical };

// The on-screen stick: pressing and dragging inside its area moves the handle and
// feeds the movement input (Input::SetStick); releasing, disabling or ResetToRest puts
// the handle back in the middle and the input to rest. The stick is the pointer's
// offset from the background's centre over its radius, kept within the unit circle,
// with a dead zone near the middle.
class Joystick : public Component, public PointerHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;

  Vec2 direction() const { return direction_; }
  void ResetToRest();

  void OnDisable() override;
  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;

 private:
  void MoveTo(Vec2 screenPoint);

  Vec2 direction_{0.0f};
  bool held_ = false;
};

}  // namespace engine
