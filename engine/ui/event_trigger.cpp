#include "engine/ui/event_trigger.h"

namespace engine {
namespace {
EventTriggerType TypeOf(PointerCall call) {
  switch (call) {
    case PointerCall::Down:
      return EventTriggerType::PointerDown;
    case PointerCall::Up:
      return EventTriggerType::PointerUp;
    case PointerCall::Click:
      return EventTriggerType::PointerClick;
    case PointerCall::BeginDrag:
      return EventTriggerType::BeginDrag;
    case PointerCall::Drag:
      return EventTriggerType::Drag;
    default:
      return EventTriggerType::EndDrag;
  }
}
}  // namespace

void EventTrigger::AddListener(EventTriggerType type, std::function<void()> action) {
  Entry entry;
  entry.eventID = type;
  entry.callback.AddListener(std::move(action));
  triggers.push_back(std::move(entry));
}

// Entries added by a callback wait for the next step; copies keep a callback alive
// if it changes the list.
void EventTrigger::OnPointer(PointerCall call, const PointerData&) {
  const EventTriggerType type = TypeOf(call);
  const size_t count = triggers.size();
  for (size_t i = 0; i < count && i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    const Event callback = triggers[i].callback;
    callback.Invoke();
  }
}

}  // namespace engine
