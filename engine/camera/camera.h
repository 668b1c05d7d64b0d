#pragma once
#include <vector>

#include "engine/camera/lens.h"
#include "engine/scene/component.h"

namespace engine {

// A view of the world from its object's transform. The renderer draws through every
// enabled camera; the values here are all it needs from the scene.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  void ApplyLens(const Lens& lens);
  // The enabled camera tagged "MainCamera" (else the first enabled one); null if none.
  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& live();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
