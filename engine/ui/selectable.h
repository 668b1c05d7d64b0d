#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

// Base of the controls: an interactable flag and the tint of its target graphic
// (the graphic on its own object unless set) for the normal, pressed and disabled
// states. A control that is not interactable still takes the pointer, so what lies
// behind it gets nothing, but it does nothing with it. A disabled control draws as a
// non-interactable one.
class Selectable : public Component, public PointerHandler, public LayoutListener {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;
  void BeforeLayout() override;

 protected:
  Selectable() = default;

 private:
  bool pressed_ = false;
};

}  // namespace engine
