/*
 * Finds the box for an object by asking the registered provider first, then joining the local
 * boxes of its colliders, and last falling back to a unit box at the origin.
 */
#include "engine/physics/visible_bounds.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine::VisibleBounds {
namespace {
Provider& TheProvider() {
  static Provider provider;
  return provider;
}
}  // namespace

void SetProvider(Provider provider) {
  TheProvider() = std::move(provider);
}

Bounds Of(const SceneObject& object) {
  Bounds found;
  if (TheProvider() && TheProvider()(object, found)) return found;
  bool any = false;
  for (auto& component : object.components()) {
    auto* collider = dynamic_cast<const Collider*>(component.get());
    if (!collider) continue;
    const Bounds b = collider->localBounds();
    if (b.size == Vec3(0.0f)) continue;  // the box being fitted, or an empty mesh
    // The first box replaces `found`, which a provider may have written to before returning false.
    if (any)
      found.Encapsulate(b);
    else
      found = b;
    any = true;
  }
  return any ? found : Bounds{Vec3(0.0f), Vec3(1.0f)};
}

}  // namespace engine::VisibleBounds
