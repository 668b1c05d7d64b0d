#pragma once
#include <functional>
#include <vector>

#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Relays pointer steps on its object to authored events: each entry names a step and
// the event run when it happens (press and release of a hold-to-act button). It takes
// every pointer step, like any control.
class EventTrigger : public Component, public PointerHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerDown;
    Event callback;
  };
  std::vector<Entry> triggers;

  // Appends an entry for `type` that runs `action`.
  void AddListener(EventTriggerType type, std::function<void()> action);

  bool HandlesPointer(PointerCall) const override { return true; }
  void OnPointer(PointerCall call, const PointerData& data) override;
};

}  // namespace engine
