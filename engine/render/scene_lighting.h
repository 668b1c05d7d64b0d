#pragma once
#include "engine/render/render_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Material;
class Light;

// A scene's own render settings, authored on one object of the scene and applied
// when it is created (the ambient light recomputed from its sky).
class SceneLighting : public Component {
 public:
  bool fog = false;
  FogMode fogMode = FogMode::Exponential;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Ref<Material> skybox;
  Ref<Light> sun;
  float ambientIntensity = 1;

  void Awake() override;
  void Apply();
  // Switches the fog on or off at once (a settings toggle can drive it).
  void SetFog(bool enabled);
};

}  // namespace engine
