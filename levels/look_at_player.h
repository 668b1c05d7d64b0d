#pragma once
// Keeps turning its object to face the rider, upright unless `justY` is off; `Offset`
// (Euler degrees) turns it further, e.g. (0, 180, 0) to show the rider its back.
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LookAtPlayer : public engine::Component {
 public:
  bool justY = true;
  engine::Vec3 Offset{0.0f};
  engine::Ref<engine::SceneObject> Player;  // the rider when not set

  void Update() override;
};
