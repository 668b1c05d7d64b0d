/*
 * Scales a transform by multiples of one saved scale, so successive factors do not accumulate, and
 * restores that scale at the end.
 */
#include "engine/ui/scale_pose.h"

#include "engine/scene/transform.h"

namespace engine {

void ScalePose::Begin(Transform& transform) {
  // A second Begin would otherwise save an already animated scale as the resting one.
  if (active_) return;
  rest_ = transform.localScale();
  active_ = true;
}

void ScalePose::Apply(Transform& transform, float factor) const {
  if (active_) transform.SetLocalScale(rest_ * factor);
}

void ScalePose::End(Transform& transform) {
  if (!active_) return;
  transform.SetLocalScale(rest_);
  active_ = false;
}

}  // namespace engine
