#pragma once
// Spins its object about its own axes, `vector` degrees a second about each.
#include "engine/base/math.h"
#include "engine/scene/component.h"

class AutoRotary : public engine::Component {
 public:
  engine::Vec3 vector{0.0f};

  void Update() override;
};
