/*
 * Scales clip time to ground speed: 3 over 2 gives 1.5.
 */
#include "engine/anim/animator_controller.h"

namespace engine {

float AnimatorState::Rate(float groundSpeed) const {
  return referenceSpeed > 0 ? groundSpeed / referenceSpeed : 1.0f;
}

}  // namespace engine
