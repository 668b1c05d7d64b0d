#pragma once
#include <functional>

#include "engine/physics/bounds.h"

namespace engine {

class SceneObject;

// What a box collider added at run time fits: the object's visible bounds in its own
// space. The renderer registers the provider (its meshes are what is visible); without
// one, or where it finds nothing, the other colliders of the object stand in, and a
// unit box if there are none.
namespace VisibleBounds {
using Provider = std::function<bool(const SceneObject& object, Bounds& localBounds)>;
void SetProvider(Provider provider);
Bounds Of(const SceneObject& object);
}  // namespace VisibleBounds

}  // namespace engine
