#pragma once
// A start mark that puts the rider (only the rider) on itself shortly after the level
// starts, standing idle; it waits for the rider to be spawned however long that takes.
#include "engine/scene/component.h"

class PlayerSpawnPosition : public engine::Component {
 public:
  void Start() override;
  void SetPlayerSpawnPosition();
};
