/*
 * Builds the tween that takes a graphic's alpha from its current value to `alpha` over `duration`,
 * touching color.a alone so that the tint's other channels stay unchanged.
 */
#include "engine/ui/fade_animation.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace engine {

TweenHandle FadeAnimation::MakeTween() {
  Graphic* graphic = gameObject().GetComponent<Graphic>();
  if (!graphic) {
    Log::Error(gameObject().Path() + ": FadeAnimation needs an image or a label to fade");
    return {};
  }
  return Tweens::To(
      graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
      alpha, duration);
}

}  // namespace engine
