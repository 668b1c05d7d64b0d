#pragma once
// Hides a list of the level's objects half a second into the level, in list order.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class DeActivateObjects : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> AllDeActivateObjects;

  void Start() override;
  void DeActivateTheObjects();
};
