#pragma once
// The practice level's script: places the rider and the horse on the start marks,
// gives the opening prompt when play starts, and ends the level through the outcome
// cut scenes when the rider reaches the meadow (a win) or strays into the hollow.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "levels/level_steps.h"

class PracticeLevelManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  engine::Ref<engine::SceneObject> DestinationTarget;

  void Start() override;
  void SetPlayerSpawnPosition();
  void PlayText();
  void LevelComplete();
  void LevelFail();

 private:
  void EndLevel(level_steps::Outcome outcome);
};
