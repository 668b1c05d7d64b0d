/*
 * Gives callers the level's current host by reference and throws when there is none.
 */
#include "economy/collectable_host.h"

#include "engine/scene/ref.h"

CollectableHost& CollectableHost::Get() {
  CollectableHost* host = current();
  if (!host) throw engine::MissingReference("GameManager.Instance (the level's controller)");
  return *host;
}
