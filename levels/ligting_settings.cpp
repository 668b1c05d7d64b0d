/*
 * Applies a level's sky, sun and fog once, at start. The sun is fetched from GameManager first,
 * because the skybox step writes its intensity and colour.
 */
#include "levels/ligting_settings.h"

#include "engine/base/log.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "gameplay/game_manager.h"

void LigtingSettings::Start() {
  DirectionalLight = GameManager::Instance->DirectionalLight;
  ChangeSkybox(Skybox);
  // Runs even when the skybox step returned early, so a level without a sky material still gets
  // its fog.
  ChangeFogSettings(enableFog, fogColor, fogDensity);
}

void LigtingSettings::ChangeSkybox(engine::Ref<engine::Material> material) {
  if (!material) {
    engine::Log::Warning("No skybox material assigned.");
    return;
  }
  engine::RenderSettings::SetSkybox(material.get());
  DirectionalLight->intensity = LightIntensity;
  DirectionalLight->color = LightColor;
  engine::RenderSettings::UpdateEnvironment();
}

void LigtingSettings::ChangeFogSettings(bool enable, engine::Color color, float density) {
  engine::RenderSettings::SetFog(enable);
  engine::RenderSettings::SetFogColor(color);
  engine::RenderSettings::SetFogDensity(density);
}
