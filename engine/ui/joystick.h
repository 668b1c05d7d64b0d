#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class AxisOptions { Both, Horizontal, Vertical };

// The on-screen stick: pressing and dragging inside its area moves the handle and
// feeds the movement input (Input::SetStick); releasing, disabling or ResetToRest puts
// the input to rest, and the handle springs back to the middle. The stick is the
// pointer's offset from the background's centre over its radius, kept within the unit
// circle, with a dead zone near the middle. Not held, the handle shows the movement the
// keys or a gamepad give (the "Horizontal" and "Vertical" axes), so the stick on
// screen always tells where the rider is steered. Switched off on a shown object (a
// locked tutorial step) it draws dimmed, as a locked button does.
class Joystick : public Component, public PointerHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  AxisOptions axisOptions = AxisOptions::Both;

  Vec2 direction() const { return direction_; }
  void ResetToRest();

  // While no stick is live, the keys do not steer either (Input::Steering).
  Joystick();
  ~Joystick() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;

 private:
  void MoveTo(Vec2 screenPoint);
  RectTransform* area();
  // The handle's offset for a stick value.
  Vec2 HandleOffset(Vec2 stick);
  void Tint(const Color& tint);

  Vec2 direction_{0.0f};
  bool held_ = false;
  bool live_ = false;
};

}  // namespace engine
