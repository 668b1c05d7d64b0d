#pragma once
#include "engine/base/math.h"

namespace engine {

class Transform;

// An animated scale that multiplies an element's resting scale: the rest is read when
// the animation starts and given back when it ends, so an element an animation leaves
// alone keeps whatever scale code or content gave it.
class ScalePose {
 public:
  // Starts animating from the transform's present scale (no-op while animating).
  void Begin(Transform& transform);
  void Apply(Transform& transform, float factor) const;
  // Puts the resting scale back and stops animating.
  void End(Transform& transform);
  bool active() const { return active_; }

 private:
  Vec3 rest_{1.0f};
  bool active_ = false;
};

}  // namespace engine
