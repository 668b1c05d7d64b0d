/*
 * Waits for a rider, then runs one coroutine that tweens this object onto the horse, parents it
 * there and later shrinks both. JumpOnHorse reschedules itself by name until GameManager has an
 * active rider; the horse is taken at that same moment and not looked up again.
 */
#include "levels/particle_horse_jump.h"

#include "engine/anim/animal_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_wait.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_manager.h"

namespace {
constexpr float kFirstTry = 0.4f;
constexpr float kRetry = 0.1f;
constexpr float kLeapDelay = 5;
constexpr float kLandedScale = 0.85f;
// Where the sparkle sits on the horse's back.
const engine::Vec3 kSeat(0, 1.28f, 0.47f);
constexpr float kRideExtra = 2;
constexpr float kHorseShrink = 0.3f;
constexpr float kSparkleShrink = 0.5f;
}  // namespace

void ParticleHorseJump::Start() {
  Invoke("JumpOnHorse", kFirstTry);
}

void ParticleHorseJump::JumpOnHorse() {
  GameManager& game = *GameManager::Instance;
  if (!game.ActivePlayer) {
    Invoke("JumpOnHorse", kRetry);
    return;
  }
  Player = &game.ActivePlayer->gameObject();
  Horse = game.ActiveHorse ? &game.ActiveHorse->gameObject() : nullptr;
  StartRoutine(HandleJumpSequence());
}

engine::Routine ParticleHorseJump::HandleJumpSequence() {
  co_await engine::Wait::Seconds(kLeapDelay);
  if (!Horse) {
    engine::Log::Warning("Horse object is not assigned");
    co_return;
  }
  engine::Transform& self = transform();
  // Aims at where the horse stands now; the parenting after the leap seats the sparkle correctly
  // even if the horse has moved meanwhile.
  engine::TweenHandle leap = engine::Tweens::Jump(self, Horse->transform().position(), jumpPower,
                                                  jumpNum, jumpDuration, false);
  engine::Tweens::Scale(self, kLandedScale, jumpDuration);
  co_await engine::Wait::ForTween(leap);
  self.SetParent(&Horse->transform());
  self.SetLocalPosition(kSeat);
  self.SetLocalRotation(engine::Identity());
  // With the default jumpDuration of 1 the ride lasts 1 + 2 = 3 seconds.
  co_await engine::Wait::Seconds(jumpDuration + kRideExtra);
  engine::Tweens::Scale(Horse->transform(), 0.0f, kHorseShrink);
  // The callback keeps its own copy of the reference, so it need not reach through this component
  // when the shrink ends.
  engine::Ref<engine::SceneObject> next = SecondParticle;
  engine::Tweens::Scale(self, 0.0f, kSparkleShrink).OnComplete([next] {
    if (next) next->SetActive(true);
  });
}
