#pragma once
#include "engine/reflect/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch: a click flips it; the check mark graphic is shown while it is on.
// Setting the state through SetIsOn runs `onValueChanged` when it changes; content
// and SetIsOnWithoutNotify set it quietly.
class Toggle : public Selectable {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  EventOf<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn = on; }

  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;
  void BeforeLayout() override;
};

}  // namespace engine
