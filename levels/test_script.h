#pragma once
// Keeps its navigation agent heading for `transforms`, wherever that goes.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class TestScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> transforms;

  void Update() override;
};
