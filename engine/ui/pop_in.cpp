/*
 * Applies the starting scale on enable, then eases toward full size each frame until the duration
 * has passed.
 */
#include "engine/ui/pop_in.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace engine {

void PopIn::OnEnable() {
  ScaleAnimation::OnEnable();
  pose_.Apply(transform(), fromScale);
}

void PopIn::Update() {
  if (!pose_.active()) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (elapsed_ >= duration) {
    pose_.End(transform());
    return;
  }
  const float t = EaseValue(Ease::OutBack, elapsed_ / duration);
  // With fromScale 0.6, an eased t of 0.5 gives 0.8; t above 1 makes the overshoot.
  pose_.Apply(transform(), fromScale + (1 - fromScale) * t);
}

}  // namespace engine
