/*
 * Keeps a light in the render registry from enable to disable; its direction is read from the
 * transform on demand.
 */
#include "engine/render/light.h"

#include "engine/render/render_registry.h"
#include "engine/scene/transform.h"

namespace engine {

Vec3 Light::direction() const {
  return transform().forward();
}

void Light::OnEnable() {
  RenderRegistry::Add(this);
}

void Light::OnDisable() {
  RenderRegistry::Remove(this);
}

}  // namespace engine
