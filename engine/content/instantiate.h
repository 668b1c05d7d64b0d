#pragma once
#include "engine/base/math.h"
#include "engine/reflect/template.h"

namespace engine {

class SceneObject;
class Transform;

// A new instance at the template's own pose, optionally under `parent` (keeping the
// authored pose as the local one), or at a given world pose.
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
