#pragma once
// A level's sky, fog and sun, applied when the level starts; they last for the level.
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

class LigtingSettings : public engine::Component {
 public:
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  bool enableFog = true;
  engine::Ref<engine::Material> Skybox;
  engine::Ref<engine::Light> DirectionalLight;  // the scene's sun, from GameManager
  engine::Color LightColor{1.0f};
  float LightIntensity = 1;

  void Start() override;
  // Without a material the sky and the sun stay as they are.
  void ChangeSkybox(engine::Ref<engine::Material> material);
  void ChangeFogSettings(bool enable, engine::Color color, float density);
};
