#pragma once
// A level whose stream the HUD rock-path button can bridge: the "CreatAutoPathOnRocks"
// command finds the running level script through this and asks it for the bridge.
#include "engine/scene/component.h"

class RockPathLevel : public engine::Component {
 public:
  virtual void CreatePath() = 0;
};
