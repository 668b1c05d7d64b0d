#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// A stiff, lightly damped spring: the press lands in a few frames, the release
// overshoots once and settles within a quarter second.
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kSettled = 1e-3f;
}  // namespace

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

bool Button::HandlesPointer(PointerCall call) const {
  return call == PointerCall::Click || Selectable::HandlesPointer(call);
}

void Button::OnPointer(PointerCall call, const PointerData& data) {
  Selectable::OnPointer(call, data);
  if (call == PointerCall::Click) Press();
  if (call == PointerCall::Down && isPressed()) pose_.Begin(transform());
}

void Button::Update() {
  if (!pose_.active()) return;
  const float target = isPressed() ? pressedScale : 1.0f;
  // Small steps keep the spring stable however long the frame was.
  float left = std::min(Time::unscaledDeltaTime(), 0.1f);
  while (left > 0) {
    const float dt = std::min(left, 1.0f / 240);
    speed_ += (kStiffness * (target - scale_) - kDamping * speed_) * dt;
    scale_ += speed_ * dt;
    left -= dt;
  }
  if (!isPressed() && std::abs(scale_ - 1) < kSettled && std::abs(speed_) < kSettled * 10) {
    OnDisable();
    return;
  }
  pose_.Apply(transform(), scale_);
}

void Button::OnDisable() {
  Selectable::OnDisable();
  scale_ = 1;
  speed_ = 0;
  pose_.End(transform());
}

}  // namespace engine
