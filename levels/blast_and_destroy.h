#pragma once
// The net of the Broken Starlight level bursting: when its object first shows, the
// pieces (its children) fly apart from its centre and vanish a little later, and the
// whole net left hanging (child 2 of its parent) goes.
#include "engine/scene/component.h"

class BlastAndDestroy : public engine::Component {
 public:
  float explosionForce = 5;
  float explosionRadius = 5;
  float upwardsModifier = 0.5f;
  float destroyDelay = 2;

  void Start() override;
};
