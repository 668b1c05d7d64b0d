/*
 * Runs a generic tween over an image's fill, with the image itself passed as the tween's target.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace engine {

TweenHandle TweenFillAmount(Image& image, float to, float duration) {
  Image* target = &image;
  return Tweens::To(
      target, [target] { return target->fillAmount(); },
      [target](float v) { target->SetFillAmount(v); }, to, duration);
}

}  // namespace engine
