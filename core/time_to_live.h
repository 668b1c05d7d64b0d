#pragma once
#include "engine/scene/component.h"

// Removes its scene object `LifeTime` seconds of game time after its first frame.
class TimeToLive : public engine::Component {
 public:
  float LifeTime = 1.0f;
  void Start() override;
};
