#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
}

// Scrolls the main texture of the guidance line along it, in game time.
class MovePathTexture : public engine::Component {
 public:
  // Texture widths per second; negative runs toward decreasing texture coordinates.
  float scrollSpeed = -0.5f;
  engine::Ref<engine::Renderer> rend;

  void Start() override;
  void Update() override;
};
