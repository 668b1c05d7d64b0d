#pragma once
#include "engine/tween/tween_animation.h"

namespace engine {

// An authored tween of the alpha of its object's graphic (an image or a label) to
// `alpha`, with the shared settings of TweenAnimation (id, ease, loops ...); `type` and
// `to` are unused. An object without a graphic gets no tween.
class FadeAnimation : public TweenAnimation {
 public:
  float alpha = 0;

 protected:
  TweenHandle MakeTween() override;
};

}  // namespace engine
