#pragma once
// Swings its object back and forth from where it started: along x between 0 and
// `x_length`, along y between 0 and `y_length`, each at its own speed, in step with
// the game clock.
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Rulemovement : public engine::Component {
 public:
  float x_length = 1;
  float x_speed = 1;
  float y_length = 1;
  float y_speed = 1;
  engine::Vec3 oldPostion{0.0f};

  void Start() override;
  void Update() override;
};
