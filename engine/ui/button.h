#pragma once
#include "engine/reflect/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A button: a press released over it runs `onClick`, its authored bindings first,
// then the listeners added in code, while it is interactable.
class Button : public Selectable {
 public:
  Event onClick;

  // Runs the click as a tap would (when interactable).
  void Press();

  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;
};

}  // namespace engine
