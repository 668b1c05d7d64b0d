/*
 * Restarts the clock and begins the pose on enabling; disabling ends the pose.
 */
#include "engine/ui/scale_animation.h"

#include "engine/scene/scene_object.h"

namespace engine {

void ScaleAnimation::OnEnable() {
  elapsed_ = 0;
  pose_.Begin(transform());
}

void ScaleAnimation::OnDisable() {
  pose_.End(transform());
}

}  // namespace engine
