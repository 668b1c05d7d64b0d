#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

// Sits on the rider and names the point of the rider where the guidance path starts.
class PlayerController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PathDirectionStartPos;
};
