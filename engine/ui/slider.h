#pragma once
#include "engine/reflect/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle stretched to the
// value's share of its parent (the fill area) and a handle at the same place. Pressing
// or dragging sets the value from the pointer's place on the fill area. Setting the
// value through SetValue runs `onValueChanged` when it changes.
class Slider : public Selectable {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  EventOf<float> onValueChanged;

  // Clamped to the range (and rounded with whole numbers).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value's share of the range, 0..1.
  float normalizedValue() const;

  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;
  void BeforeLayout() override;

 private:
  float Clamped(float v) const;
  void SetFromPointer(Vec2 screenPoint);
};

}  // namespace engine
