#pragma once
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"

namespace engine::Wait {

// A routine wait until the tween completes or is killed.
Awaitable ForTween(const TweenHandle& tween);

}  // namespace engine::Wait
