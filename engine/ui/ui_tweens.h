#pragma once
#include "engine/tween/tween_handle.h"

namespace engine {

class Image;

// Tweens an image's fill amount to `to` (a draining timer, a filling bar); it dies
// quietly with the image.
TweenHandle TweenFillAmount(Image& image, float to, float duration);

}  // namespace engine
