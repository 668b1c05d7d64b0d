/*
 * Hides the listed objects from a delayed call made by name, so renaming DeActivateTheObjects
 * means changing the string too.
 */
#include "levels/de_activate_objects.h"

#include "engine/scene/scene_object.h"

void DeActivateObjects::Start() {
  Invoke("DeActivateTheObjects", 0.5f);
}

void DeActivateObjects::DeActivateTheObjects() {
  for (const engine::Ref<engine::SceneObject>& object : AllDeActivateObjects)
    object->SetActive(false);
}
