/*
 * Waits on its own copy of the handle until it turns inactive.
 */
#include "engine/tween/tween_wait.h"

namespace engine::Wait {

Awaitable ForTween(const TweenHandle& tween) {
  return Until([tween] { return !tween.IsActive(); });
}

}  // namespace engine::Wait
