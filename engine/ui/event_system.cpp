/*
 * Turns pointer and key input into calls on PointerHandler components, and draws the enabled
 * graphics. A press chooses its receivers once, by a raycast and a walk up the parents, and keeps
 * them in a Press under its pointer id. Later moves and the release go to those same objects, and
 * only the click looks again at what lies under the pointer. Key holds work the same way in a
 * separate list, found by element. Layout is brought up to date before hit tests and drawing.
 */
#include "engine/ui/event_system.h"

#include "engine/render/draw_list_2d.h"
#include "engine/scene/guard.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {
const char* HookName(PointerCall call) {
  switch (call) {
    case PointerCall::Down:
      return "OnPointerDown";
    case PointerCall::Up:
      return "OnPointerUp";
    case PointerCall::Click:
      return "OnPointerClick";
    case PointerCall::BeginDrag:
      return "OnBeginDrag";
    case PointerCall::Drag:
      return "OnDrag";
    default:
      return "OnEndDrag";
  }
}

// Send applies this same test to each component. The two must stay alike, or FindHandler could
// pick an object on which Send then calls nothing.
bool Handles(const SceneObject& object, PointerCall call) {
  for (auto& c : object.components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get());
        h && c->isActiveAndEnabled() && h->HandlesPointer(call))
      return true;
  return false;
}

// The search starts at `from` itself, so a hit on a label inside a button climbs to the button
// when the label handles nothing.
SceneObject* FindHandler(SceneObject* from, PointerCall call) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (Handles(t->gameObject(), call)) return &t->gameObject();
  return nullptr;
}

void Send(SceneObject* object, PointerCall call, const PointerData& data) {
  if (!object) return;
  // A handler may add or destroy components, so the receivers are gathered before the first call,
  // and each reference is read again just before its own turn.
  std::vector<Ref<Component>> receivers;
  for (auto& c : object->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get());
        h && c->isActiveAndEnabled() && h->HandlesPointer(call))
      receivers.emplace_back(c.get());
  for (Ref<Component>& r : receivers)
    if (Component* c = r.get())
      Guarded(c, HookName(call), [&] { dynamic_cast<PointerHandler*>(c)->OnPointer(call, data); });
}

float PixelsPerUnit(const Mat4& m) {
  // The first column is the image of the local x axis, so its length is the horizontal scale
  // whatever the rotation: a canvas scaled by 2 gives 2.
  return glm::length(Vec3(m[0]));
}
}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem system;
  return system;
}

Graphic* EventSystem::Raycast(Vec2 point) {
  UiLayout::LayOutAll();
  Graphic* top = nullptr;
  UiLayout::ForEachDrawn([&](SceneObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect->Contains(point)) return;
    // Each later match overwrites `top`, so on one object the last matching component wins, just
    // as the last drawn object does.
    for (auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) top = g;
  });
  return top;
}

void EventSystem::OnPointer(const PointerEvent& event) {
  if (event.phase == PointerEvent::Phase::Down) {
    Down(event);
    return;
  }
  auto it = presses_.find(event.pointerId);
  // Moves and releases whose Down was never recorded, or was dropped by Reset, are ignored.
  if (it == presses_.end()) return;
  if (event.phase == PointerEvent::Phase::Move) {
    Send(it->second.dragged.get(), PointerCall::Drag,
         {event.pointerId, event.position, it->second.pressPosition});
    return;
  }
  // Copied out and erased before any handler runs: a handler may call Reset or start a new press,
  // and the iterator must not be needed after that.
  Press press = it->second;
  presses_.erase(it);
  Up(event, press);
}

bool EventSystem::ReachesCentre(const SceneObject& element) {
  const RectTransform* rect = element.GetComponent<RectTransform>();
  if (!rect) return false;
  // The centre is read before Raycast does its own layout, so the rectangle has to be current here
  // already.
  UiLayout::LayOutAll();
  const Graphic* hit = Raycast(rect->WorldCenter());
  return hit && hit->transform().IsChildOf(element.transform());
}

EventSystem::Press EventSystem::PressOn(SceneObject* object, Vec2 position) {
  Press press;
  press.pressPosition = position;
  // The three searches are independent and may end at different objects: inside a scrolling list,
  // the button can take the press while the list takes the drag.
  press.pressed.Reset(FindHandler(object, PointerCall::Down));
  press.clicked.Reset(FindHandler(object, PointerCall::Click));
  press.dragged.Reset(FindHandler(object, PointerCall::Drag));
  // Without a Down handler on the way up, the click's object stands in, so that it still receives
  // Up if it handles that.
  if (!press.pressed) press.pressed = press.clicked;
  return press;
}

void EventSystem::Down(const PointerEvent& event) {
  Graphic* hit = Raycast(event.position);
  const Press press = PressOn(hit ? &hit->gameObject() : nullptr, event.position);
  // Stored before the handlers run, so a Reset from one of them drops this press too; the sends
  // below use the local copy.
  presses_[event.pointerId] = press;
  const PointerData data{event.pointerId, event.position, event.position};
  Send(press.pressed.get(), PointerCall::Down, data);
  Send(press.dragged.get(), PointerCall::BeginDrag, data);
}

// The whole sequence runs within this call and nothing is stored in presses_. An element without a
// RectTransform reports position zero.
void EventSystem::Tap(SceneObject& element) {
  const RectTransform* rect = element.GetComponent<RectTransform>();
  const Vec2 centre = rect ? rect->WorldCenter() : Vec2(0.0f);
  const Press press = PressOn(&element, centre);
  const PointerData data{kKeyPointer, centre, centre};
  Send(press.pressed.get(), PointerCall::Down, data);
  Send(press.dragged.get(), PointerCall::BeginDrag, data);
  Send(press.pressed.get(), PointerCall::Up, data);
  Send(press.clicked.get(), PointerCall::Click, data);
  Send(press.dragged.get(), PointerCall::EndDrag, data);
}

void EventSystem::KeyDown(SceneObject& element) {
  // Ends a hold already running on the element, with its Up and Click, so that an element doesn't
  // gather two entries from repeated key downs.
  KeyUp(element);
  const RectTransform* rect = element.GetComponent<RectTransform>();
  const Vec2 centre = rect ? rect->WorldCenter() : Vec2(0.0f);
  Press press = PressOn(&element, centre);
  press.pressPosition = centre;
  Send(press.pressed.get(), PointerCall::Down, {kKeyPointer, centre, centre});
  keyHolds_.emplace_back(&element, std::move(press));
}

// Drops the hold silently: neither Up nor Click is sent for it.
void EventSystem::ForgetKeyHold(const SceneObject& element) {
  std::erase_if(keyHolds_, [&](const auto& hold) { return hold.first.get() == &element; });
}

void EventSystem::KeyUp(SceneObject& element) {
  for (auto it = keyHolds_.begin(); it != keyHolds_.end(); ++it) {
    if (it->first.get() != &element) continue;
    const Press press = it->second;
    keyHolds_.erase(it);
    const PointerData data{kKeyPointer, press.pressPosition, press.pressPosition};
    Send(press.pressed.get(), PointerCall::Up, data);
    // An element hidden during the hold, or by its own Up handler, gets the release but no click.
    if (element.activeInHierarchy()) Send(press.clicked.get(), PointerCall::Click, data);
    return;
  }
}

void EventSystem::Up(const PointerEvent& event, Press& press) {
  const PointerData data{event.pointerId, event.position, press.pressPosition};
  Send(press.pressed.get(), PointerCall::Up, data);
  // Cast after Up was sent, so anything its handler hid or moved already counts. Pressing a button
  // and sliding off it thus gives Up without Click.
  Graphic* hit = Raycast(event.position);
  SceneObject* clickedNow = FindHandler(hit ? &hit->gameObject() : nullptr, PointerCall::Click);
  if (press.clicked && press.clicked.get() == clickedNow)
    Send(clickedNow, PointerCall::Click, data);
  Send(press.dragged.get(), PointerCall::EndDrag, data);
}

void EventSystem::Draw(DrawList2D& list) {
  UiLayout::LayOutAll();
  UiLayout::ForEachDrawn([&](SceneObject& object) {
    const Mat4 toScreen = object.transform().localToWorldMatrix();
    for (auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled())
        Guarded(g, "Draw", [&] { g->Draw(list, toScreen, PixelsPerUnit(toScreen)); });
  });
}

}  // namespace engine
