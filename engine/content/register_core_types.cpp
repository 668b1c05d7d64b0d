/*
 * Describes SceneObject, Component and the LoadSceneMode enum to the reflection layer by name;
 * `enabled` is read through its getter and written through SetEnabled, which is also an op of its
 * own.
 */
#include "engine/content/register_core_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"

namespace engine {

void RegisterCoreTypes() {
  TypeBuilder<SceneObject>("SceneObject").Op("SetActive", &SceneObject::SetActive);
  TypeBuilder<Component>("Component")
      .Property("enabled", &Component::enabled, &Component::SetEnabled)
      .Op("SetEnabled", &Component::SetEnabled);
  RegisterEnum<LoadSceneMode>(
      "LoadSceneMode", {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

}  // namespace engine
