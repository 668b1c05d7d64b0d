/*
 * Flips the flag on a click while interactable and, before each layout, brings the check graphic
 * in line with it, so a flag set without an event shows too.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  onValueChanged.Invoke(on);
}

bool Toggle::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Click || Selectable::HandlesPointer(call);
}

void Toggle::OnPointer(PointerCall call, const PointerData& data) {
  Selectable::OnPointer(call, data);
  if (call == PointerCall::Click && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::BeforeLayout() {
  Selectable::BeforeLayout();
  if (Graphic* check = graphic.get(); check && check->enabled() != isOn) check->SetEnabled(isOn);
}

}  // namespace engine
