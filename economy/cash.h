#pragma once
#include "engine/reflect/template.h"
#include "engine/scene/component.h"

// A single cash pickup in a level: collecting it credits 1 cash and bursts.
class Cash : public engine::Component {
 public:
  // Optional; spawned 1 above the pickup when it is collected.
  engine::Template ExplosionEffect;

  // Single use: the pickup hides itself.
  void collectStar();
};
