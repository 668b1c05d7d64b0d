#pragma once
// A sparkle that leaps onto the active horse a few seconds into the level, rides on
// it for a moment, then shrinks away together with the horse; `SecondParticle`
// shows once it has gone. It runs once.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ParticleHorseJump : public engine::Component {
 public:
  // The active horse and rider, taken when the sequence begins.
  engine::Ref<engine::SceneObject> Horse;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> SecondParticle;
  float jumpPower = 5;
  int jumpNum = 1;
  float jumpDuration = 1;

  void Start() override;
  void JumpOnHorse();

 private:
  engine::Routine HandleJumpSequence();
};
