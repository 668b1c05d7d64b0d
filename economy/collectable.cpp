/*
 * Reacts to the horse entering a pickup: feedback plays first, then the prompt and the removal
 * from the set are started as routines.
 */
#include "economy/collectable.h"

#include "economy/collectable_controller.h"
#include "economy/collectable_host.h"
#include "engine/content/instantiate.h"
#include "engine/physics/collider.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

void Collectable::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Animal") || taken_) return;
  // Throws without a host, before anything has played or taken_ has changed.
  CollectableHost& host = CollectableHost::Get();
  host.PlayVibration();
  PlayEffect();
  // An item without a set leaves before taken_ is raised, so it buzzes and plays its effect again
  // at each entry.
  if (!collectableController) return;
  taken_ = true;
  StartRoutine(host.ShowPrompt(PromptMessage, false, true, 0));
  StartRoutine(collectableController->RemoveCollectable(this, 0));
}

// A missing effect is an authoring fault, reported; the pickup still counts, so a set
// can always be completed.
void Collectable::PlayEffect() {
  // Names the first gap only: with both fields unset the report says TriggerParticle.
  const char* missing = !TriggerParticle                 ? "TriggerParticle"
                        : !TriggerParticleInstantiatePos ? "TriggerParticleInstantiatePos"
                                                         : nullptr;
  if (missing) {
    engine::ReportFault(this, "OnTriggerEnter", engine::MissingReference(missing));
    return;
  }
  engine::SceneObject* effect = engine::Instantiate(
      TriggerParticle, TriggerParticleInstantiatePos->transform().position(), engine::Identity());
  gameObject().world().Destroy(effect, 3.0f);
}
