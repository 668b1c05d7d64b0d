/*
 * Finds a holder by tag on pickup, then copies its pose with an offset every LateUpdate.
 */
#include "engine/anim/carried.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

void Carried::Carry(bool carry) {
  holder_.Reset();
  if (!carry) return;
  for (SceneObject* object : gameObject().world().AllObjects())
    if (object->activeInHierarchy() && object->CompareTag(holderTag) && object != &gameObject()) {
      holder_ = object;
      break;
    }
  // Places the object at once; if no holder was found, LateUpdate returns and it stays put.
  LateUpdate();
}

void Carried::LateUpdate() {
  if (!holder_) return;
  Transform& self = gameObject().transform();
  const Transform& holder = holder_->transform();
  self.SetPositionAndRotation(holder.TransformPoint(offset), holder.rotation());
}

}  // namespace engine
