/*
 * Copies the component's authored fields into the global RenderSettings on Awake, or again
 * whenever Apply is called.
 */
#include "engine/render/scene_lighting.h"

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace engine {

void SceneLighting::Awake() {
  Apply();
}

void SceneLighting::Apply() {
  RenderSettings::SetFog(fog);
  RenderSettings::SetFogMode(fogMode);
  RenderSettings::SetFogColor(fogColor);
  RenderSettings::SetFogDensity(fogDensity);
  RenderSettings::SetFogDistances(fogStartDistance, fogEndDistance);
  RenderSettings::SetSkybox(skybox.get());
  RenderSettings::SetSun(sun.get());
  RenderSettings::SetAmbientIntensity(ambientIntensity);
  // Must follow SetSkybox, because it derives the ambient colours from the sky set at that moment.
  RenderSettings::UpdateEnvironment();
}

void SceneLighting::SetFog(bool enabled) {
  // The field is kept in step so that a later Apply does not undo the switch.
  fog = enabled;
  RenderSettings::SetFog(enabled);
}

}  // namespace engine
