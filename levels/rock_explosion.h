#pragma once
// A rock of the stream that breaks apart under the rider: 0.8 s after the rider steps
// into its trigger the intact rock gives way to its pieces, which fly off and are
// cleared away 3 s later. The rock's own box collider is its trigger.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class RockExplosion : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> OriginalRock;
  // Its direct children are the pieces.
  engine::Ref<engine::SceneObject> BreakRock;
  // Set when anything enters the trigger.
  bool Collision = false;
  float explosionForce = 5.0f;
  float explosionRadius = 5.0f;
  float upwardsModifier = 0.5f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void RockBreak();

 private:
  void BlowApart(engine::SceneObject& piece);
};
