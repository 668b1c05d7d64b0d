#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

// A decorative cash piece: on each enable it flies from startingPosition into the
// gameplay HUD's cash target and pulses it. It credits nothing.
class CashMove : public engine::Component {
 public:
  engine::Vec3 startingPosition{0.0f};

  void OnEnable() override;
};
