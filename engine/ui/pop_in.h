#pragma once
#include "engine/ui/scale_animation.h"

namespace engine {

// A panel that pops in when shown: from `fromScale` of its size up to full size over
// `duration` seconds with a small overshoot (ease out-back). Real time, so a pause
// panel pops in while the game stands still.
class PopIn : public ScaleAnimation {
 public:
  float fromScale = 0.6f;
  float duration = 0.3f;

  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
