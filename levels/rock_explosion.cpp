/*
 * Swaps an intact rock for its pieces and blows them apart. The trigger only schedules the break
 * by name, while RockBreak does the swap and can also be called directly, as the stream level does
 * when it clears all rocks at once.
 */
#include "levels/rock_explosion.h"

#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "gameplay/game_manager.h"

namespace {
constexpr float kBreakDelay = 0.8f;
constexpr float kPieceLifetime = 3.0f;
}  // namespace

// Hides the pieces so that only the intact rock shows until the break.
void RockExplosion::Start() {
  BreakRock->SetActive(false);
}

// Only the rider breaks a rock; the hidden horse and everything else just touch it.
void RockExplosion::OnTriggerEnter(engine::Collider& other) {
  // Set before the tag test, so it records a touch by anything and not only by the rider.
  Collision = true;
  if (!other.CompareTag("Player")) return;
  engine::Log::Info("Collision Done");
  Invoke("RockBreak", kBreakDelay);
}

void RockExplosion::RockBreak() {
  OriginalRock->SetActive(false);
  BreakRock->SetActive(true);
  // With the trigger off, stepping in again cannot schedule another break. A rock without a box
  // collider is accepted, since a direct call needs no trigger.
  if (auto* trigger = gameObject().GetComponent<engine::BoxCollider>()) trigger->SetEnabled(false);
  for (engine::Transform* piece : BreakRock->transform().children()) BlowApart(piece->gameObject());
  GameManager::Instance->PlaySound("RockBreak");
}

void RockExplosion::BlowApart(engine::SceneObject& piece) {
  // A piece needs a rigidbody to be thrown, so one is added where content gave none. The blast is
  // centred on this component's object, not on the piece.
  auto* body = piece.GetComponent<engine::Rigidbody>();
  if (!body) body = piece.AddComponent<engine::Rigidbody>();
  body->AddExplosionForce(explosionForce, transform().position(), explosionRadius, upwardsModifier,
                          engine::ForceMode::Impulse);
  // Removal is delayed, so the pieces stay in place while RockBreak is still looping over them.
  piece.world().Destroy(&piece, kPieceLifetime);
}
