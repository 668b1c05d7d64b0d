#pragma once
#include "engine/ui/scale_animation.h"

namespace engine {

// A beat that draws the eye (the tutorial's pointing hand): the element grows by
// `amplitude` of its size and back, once every `period` seconds of real time, while
// it is shown.
class Pulse : public ScaleAnimation {
 public:
  float amplitude = 0.15f;
  float period = 0.8f;

  void Update() override;
};

}  // namespace engine
