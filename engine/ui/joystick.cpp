#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool Joystick::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Down || call == PointerCall::Drag || call == PointerCall::Up;
}

void Joystick::OnPointer(PointerCall call, const PointerData& data) {
  if (call == PointerCall::Up) {
    ResetToRest();
    return;
  }
  held_ = true;
  MoveTo(data.position);
}

void Joystick::MoveTo(Vec2 screenPoint) {
  RectTransform* area = background ? background.get() : gameObject().GetComponent<RectTransform>();
  if (!area) return;
  const Vec4 r = area->rect();
  const Vec2 radius = glm::max(Vec2(r.z, r.w) * 0.5f, Vec2(1e-6f));
  const Vec2 centre = Vec2(r.x, r.y) + radius;
  Vec2 v = (area->ToLocal(screenPoint) - centre) / radius;
  if (axisOptions == AxisOptions::Horizontal) v.y = 0;
  if (axisOptions == AxisOptions::Vertical) v.x = 0;
  const float length = glm::length(v);
  if (length > 1) v /= length;
  if (length <= deadZone) v = Vec2(0.0f);
  direction_ = v;
  Input::SetStick(v);
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(v * radius * handleRange);
}

void Joystick::ResetToRest() {
  held_ = false;
  direction_ = Vec2(0.0f);
  Input::SetStick(Vec2(0.0f));
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(Vec2(0.0f));
}

void Joystick::OnDisable() {
  if (held_) ResetToRest();
}

}  // namespace engine
