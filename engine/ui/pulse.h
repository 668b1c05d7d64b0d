#pragma once
#include "engine/scene/component.h"
#include "engine/ui/scale_pose.h"

namespace engine {

// A beat that draws the eye (the tutorial's pointing hand): the element grows by
// `amplitude` of its size and back, once every `period` seconds of real time, while
// it is shown.
class Pulse : public Component {
 public:
  float amplitude = 0.15f;
  float period = 0.8f;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  ScalePose pose_;
  float elapsed_ = 0;
};

}  // namespace engine
