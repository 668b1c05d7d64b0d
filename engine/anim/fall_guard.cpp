/*
 * Checks the height of live characters each physics step and moves those below the floor to the
 * respawn point for their tag. A mounted rider is traded for its horse before the tag is looked
 * up.
 */
#include "engine/anim/fall_guard.h"

#include "engine/anim/animal_controller.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

void FallGuard::FixedUpdate() {
  // One at a time, each checked as it comes: a horse put back carries its rider up.
  characters_ = AnimalController::live();
  for (AnimalController* character : characters_)
    if (character->isActiveAndEnabled() && character->transform().position().y < floor)
      Catch(character->isMounted() && character->mount() ? *character->mount() : *character);
}

void FallGuard::Catch(AnimalController& character) {
  const FallRespawn* respawn = RespawnFor(character.gameObject());
  // Without a matching point the character is left falling and is checked again next step.
  if (!respawn) return;
  const Transform& point = respawn->point->transform();
  character.SetPosition(point.position());
  character.SetRotation(point.rotation());
  Log::Info(character.gameObject().name() + " fell out of the world, back at " +
            respawn->point->name());
}

const FallRespawn* FallGuard::RespawnFor(const SceneObject& character) const {
  // The first entry with a point and a matching tag wins.
  for (const FallRespawn& respawn : respawns)
    if (respawn.point && character.CompareTag(respawn.tag)) return &respawn;
  return nullptr;
}

}  // namespace engine
