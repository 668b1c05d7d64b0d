/*
 * Turns presses and drags on a stick area into a direction that goes to Input, and moves the
 * handle to match. While held, MoveTo places the handle at once on each pointer step; after
 * release, Update takes over and eases it toward the axis values. The constructor, destructor,
 * OnEnable and OnDisable keep two counts in Input balanced: sticks that exist and sticks that are
 * live.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {
// How fast the resting handle follows the keys and springs home: most of the way in a
// tenth of a second.
constexpr float kFollowRate = 25;

Vec2 WithinUnitCircle(Vec2 v) {
  const float length = glm::length(v);
  return length > 1 ? v / length : v;
}
}  // namespace

RectTransform* Joystick::area() {
  return background ? background.get() : gameObject().GetComponent<RectTransform>();
}

Vec2 Joystick::HandleOffset(Vec2 stick) {
  RectTransform* a = area();
  if (!a) return Vec2(0.0f);
  const Vec4 r = a->rect();
  return stick * Vec2(r.z, r.w) * 0.5f * handleRange;
}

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
  RectTransform* a = area();
  if (!a) return;
  const Vec4 r = a->rect();
  // The floor keeps the division below finite when the area has no width or height.
  const Vec2 radius = glm::max(Vec2(r.z, r.w) * 0.5f, Vec2(1e-6f));
  const Vec2 centre = Vec2(r.x, r.y) + radius;
  Vec2 v = (a->ToLocal(screenPoint) - centre) / radius;
  if (axisOptions == AxisOptions::Horizontal) v.y = 0;
  if (axisOptions == AxisOptions::Vertical) v.x = 0;
  // Measured before the clamp and after the unused axis is dropped. With a radius of 100 and a
  // dead zone of 0.4, a finger 30 units to the right gives v = (0.3, 0): the input gets zero while
  // the handle still shows 0.3.
  const bool resting = glm::length(v) <= deadZone;
  v = WithinUnitCircle(v);
  direction_ = resting ? Vec2(0.0f) : v;
  Input::SetStick(direction_);
  // The handle stays under the finger, in the dead zone too.
  if (RectTransform* h = handle.get()) h->SetAnchoredPosition(HandleOffset(v));
}

void Joystick::ResetToRest() {
  held_ = false;
  direction_ = Vec2(0.0f);
  Input::SetStick(Vec2(0.0f));
}

void Joystick::Update() {
  RectTransform* h = handle.get();
  if (held_ || !h) return;
  const Vec2 steered =
      WithinUnitCircle(Vec2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")));
  const Vec2 target = HandleOffset(steered);
  // The exponential makes the easing independent of the frame rate: a step of 0.016 s covers 1 -
  // exp(-0.4), about a third of the remaining way.
  const float follow = 1 - std::exp(-kFollowRate * Time::unscaledDeltaTime());
  const Vec2 now = h->anchoredPosition();
  // Within half a unit the handle snaps, since easing alone would only creep toward the target.
  h->SetAnchoredPosition(glm::length(target - now) < 0.5f ? target : now + (target - now) * follow);
}

// The tint of a locked control (Selectable's disabled colour).
const Color kLockedTint{0.78f, 0.78f, 0.78f, 0.5f};

void Joystick::Tint(const Color& tint) {
  for (RectTransform* part : {area(), handle.get()})
    if (Graphic* g = part ? part->gameObject().GetComponent<Graphic>() : nullptr)
      g->SetStateTint(tint);
}

Joystick::Joystick() {
  Input::CountOnScreenSticks(1, 0);
}

Joystick::~Joystick() {
  // A stick destroyed while still live gives back its live count here too.
  Input::CountOnScreenSticks(-1, live_ ? -1 : 0);
}

void Joystick::OnEnable() {
  Tint(Color(1.0f));
  if (live_) return;
  live_ = true;
  Input::CountOnScreenSticks(0, 1);
}

void Joystick::OnDisable() {
  if (held_) ResetToRest();
  Tint(kLockedTint);
  if (!live_) return;
  live_ = false;
  Input::CountOnScreenSticks(0, -1);
}

}  // namespace engine
