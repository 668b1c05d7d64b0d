#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

bool Button::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Click || Selectable::HandlesPointer(call);
}

void Button::OnPointer(PointerCall call, const PointerData& data) {
  Selectable::OnPointer(call, data);
  if (call == PointerCall::Click) Press();
}

}  // namespace engine
