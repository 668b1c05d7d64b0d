#pragma once
// The stream level's script: the rider crosses a stream alone, on foot, over the blue
// rocks, the horse's body hidden for the whole level. Each rock the rider registers
// becomes the respawn point, so a fall into the water offers a way back onto the last
// rock reached; giving up fails the level. The HUD rock-path button bridges the stream
// at once and clears all rocks away.
#include <vector>

#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "gameplay/rock_path_level.h"

namespace engine {
class CameraRig;
}

class ShimmeringStream : public RockPathLevel {
 public:
  // The running level script, for the rock-path command.
  static inline engine::Ref<ShimmeringStream> Instance;

  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  // Where the rider lies after falling in.
  engine::Ref<engine::SceneObject> LevelFailedPoint;
  // The view of the win, and the view of the fall.
  engine::Ref<engine::CameraRig> VirtualCamera;
  engine::Ref<engine::CameraRig> FailedVirtualCamera;
  // The last rock that registered itself, and the centre of its collider's box.
  engine::Ref<engine::SceneObject> lastCollidedCube;
  engine::Vec3 respawnPoint{0.0f};
  // The jump hint has had its one showing.
  bool Prompshow = false;
  // The bridge that grows across the stream.
  engine::Ref<engine::SceneObject> Path;
  // The rocks that break (each carries a RockExplosion) and the blue rocks.
  std::vector<engine::Ref<engine::SceneObject>> DestructionRock;
  std::vector<engine::Ref<engine::SceneObject>> BlueRock;

  void Awake() override;
  void Start() override;
  void SetPlayerSpawnPosition();
  void PlayText();
  void JumpText();
  void JumpButtonFn();
  void RegisterCube(engine::Ref<engine::SceneObject> cube);
  void CreatePath() override;
  void DestroyAllRocks();
  void LevelComplete();
  void LevelFail();
  void SpawnPlayerGiveUp();

 private:
  engine::Routine Bridge();
  engine::Routine Win();
  engine::Routine Fall();
  engine::SceneObject* JumpHint() const;
};
