#pragma once
#include "engine/scene/component.h"
#include "engine/ui/scale_pose.h"

namespace engine {

// Base of the interface's scale animations: each showing starts from the element's
// resting scale with the clock at 0, and hiding gives the resting scale back.
class ScaleAnimation : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  ScalePose pose_;
  float elapsed_ = 0;
};

}  // namespace engine
