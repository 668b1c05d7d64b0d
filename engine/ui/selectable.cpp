#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(gameObject().GetComponent<Graphic>());
}

// A control switched off on a shown object (a locked tutorial step) draws as disabled,
// so it does not look live; the next layout while enabled puts the tint back.
void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic.get()) g->SetStateTint(disabledColor);
}

bool Selectable::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Down || call == PointerCall::Up;
}

void Selectable::OnPointer(PointerCall call, const PointerData&) {
  if (call == PointerCall::Down) pressed_ = IsInteractable();
  if (call == PointerCall::Up) pressed_ = false;
}

void Selectable::BeforeLayout() {
  if (Graphic* g = targetGraphic.get())
    g->SetStateTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
