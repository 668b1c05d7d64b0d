/*
 * Bursts the net once, in Start: the whole net is hidden, then each child piece gets a rigidbody
 * if it lacks one, an impulse away from the blast centre and a delayed destroy. The level's
 * explosion sound comes last and is skipped when no level script exists.
 */
#include "levels/blast_and_destroy.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "levels/broken_starlight_manager.h"

namespace {
engine::SceneObject& WholeNet(engine::Transform& blast) {
  engine::Transform* parent = blast.parent();
  // Index 2 is the third child, so the parent needs at least three; a missing parent or child ends
  // in the same exception.
  engine::Transform* net = parent && parent->childCount() > 2 ? parent->GetChild(2) : nullptr;
  if (!net) throw engine::MissingReference(blast.gameObject().Path() + " parent's child 2");
  return net->gameObject();
}
}  // namespace

void BlastAndDestroy::Start() {
  WholeNet(transform()).SetActive(false);
  const engine::Vec3 centre = transform().position();
  engine::World& world = gameObject().world();
  for (engine::Transform* child : transform().children()) {
    engine::SceneObject& piece = child->gameObject();
    engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) body = piece.AddComponent<engine::Rigidbody>();
    body->AddExplosionForce(explosionForce, centre, explosionRadius, upwardsModifier,
                            engine::ForceMode::Impulse);
    // The delay gives the piece time to fly before it goes, 2 s by default.
    world.Destroy(&piece, destroyDelay);
  }
  if (BrokenStarlightManager* level = BrokenStarlightManager::Instance.get())
    level->SoundOn(level->NetExplosionSound);
}
