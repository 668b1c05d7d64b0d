#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// A directional light shining along its object's forward axis: the scene's sun. The
// renderer uses the render settings' sun, or else the first enabled light.
class Light : public Component {
 public:
  Color color{1.0f};
  float intensity = 1.0f;
  bool shadows = true;

  Vec3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
