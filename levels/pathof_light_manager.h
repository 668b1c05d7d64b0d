#pragma once
// The Path of Light level's script. The rider starts on foot, apart from the horse,
// and the guidance path leads to the horse; once mounted it leads to the start of the
// glowing path. From there the player follows the glow alone, the guidance path
// parked on the horse: reaching the end of the glow wins, straying off it fails.
// Flying and running stay off for the whole level.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class PathofLightManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  engine::Ref<engine::SceneObject> DestinationTarget;
  // The start of the glowing path, the goal while riding towards it.
  engine::Ref<engine::SceneObject> LevelStartPath;
  // Where the horse stands when the level is lost, and when it is won.
  engine::Ref<engine::SceneObject> LevelFailedPoint;
  engine::Ref<engine::SceneObject> LevelCompletePoint;
  // Where the horse walks by itself after the win.
  engine::Ref<engine::SceneObject> Waypoint;
  // The rider and the horse, taken when they are placed.
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> Horse;
  // The horse has reached the start of the glowing path.
  bool isChecked = false;
  // The rider is mounted, as the HUD's mount and dismount buttons tell.
  bool isMount = false;

  void Start() override;
  void SetPlayerSpawnPosition();
  void PlayText();
  void SetPath();
  void MountChecked(bool value);
  void CollideChecked(bool value);
  void LevelComplete();
  void LevelFail();

 private:
  engine::Routine LevelWin();
  engine::Routine Lose();
};
