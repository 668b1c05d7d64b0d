/*
 * Keeps a number within a range and ties it to the pointer and two rectangles. A press or drag
 * becomes a share of the fill area's length, which SetFromPointer maps onto the range and hands to
 * SetValue. BeforeLayout goes the other way and turns the value into anchors for the fill and
 * handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

float Slider::Clamped(float v) const {
  // The ends may be given in reverse, but std::clamp needs the lower one first.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  v = std::clamp(std::isnan(v) ? low : v, low, high);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clamped(v);
  // Compares after clamping, so dragging on past an end raises no further events.
  if (v == value) return;
  value = v;
  onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
  value = Clamped(v);
}

float Slider::normalizedValue() const {
  // Equal ends would divide by zero. A reversed range works: from 10 to 0, the value 7.5 gives
  // -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Drag || Selectable::HandlesPointer(call);
}

void Slider::OnPointer(PointerCall call, const PointerData& data) {
  Selectable::OnPointer(call, data);
  if ((call == PointerCall::Down || call == PointerCall::Drag) && IsInteractable())
    SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  RectTransform* area = nullptr;
  // Measures against the fill's parent, because the fill itself changes size with the value.
  if (RectTransform* fill = fillRect.get(); fill && fill->transform().parent())
    area = fill->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area) area = gameObject().GetComponent<RectTransform>();
  if (!area) return;
  const Vec4 r = area->rect();
  const Vec2 p = area->ToLocal(screenPoint);
  const bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  float t = horizontal ? (p.x - r.x) / std::max(r.z, 1e-6f) : (p.y - r.y) / std::max(r.w, 1e-6f);
  t = std::clamp(t, 0.0f, 1.0f);
  // The pointer's share runs from the left or bottom, so a press at 0.25 means 0.75 when the
  // slider runs the other way.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
    t = 1 - t;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::BeforeLayout() {
  Selectable::BeforeLayout();
  const float t = normalizedValue();
  auto place = [&](RectTransform* rect, bool fill) {
    if (!rect) return;
    switch (direction) {
      case SliderDirection::LeftToRight:
        // At t = 0.25 the fill spans 0 to 0.25, while both handle anchors sit at 0.25.
        rect->anchorMin = Vec2(fill ? 0 : t, 0);
        rect->anchorMax = Vec2(t, 1);
        break;
      case SliderDirection::RightToLeft:
        rect->anchorMin = Vec2(1 - t, 0);
        rect->anchorMax = Vec2(fill ? 1 : 1 - t, 1);
        break;
      case SliderDirection::BottomToTop:
        rect->anchorMin = Vec2(0, fill ? 0 : t);
        rect->anchorMax = Vec2(1, t);
        break;
      case SliderDirection::TopToBottom:
        rect->anchorMin = Vec2(0, 1 - t);
        rect->anchorMax = Vec2(1, fill ? 1 : 1 - t);
        break;
    }
  };
  place(fillRect.get(), true);
  place(handleRect.get(), false);
}

}  // namespace engine
