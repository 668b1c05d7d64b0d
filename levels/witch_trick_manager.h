#pragma once
// The witch level's script. The rider walks alone, the horse hidden, along the path to
// the witch's house. At the door the HUD shows the door-open button; opening the door
// reveals the house's interior. Walking in fades the screen, puts the rider inside and
// swaps the witch at the door for the witch in the room, then the choice panel with the
// apple comes up: one choice wins the level, the other leaves the rider crying while
// the witch moves as the rider did. Falling off the path shows the failed panel at once.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AnimatorController;
}

class WitchTrickManager : public engine::Component {
 public:
  // The camera rig in the house, hidden until the rider enters.
  engine::Ref<engine::SceneObject> InRoomCamera;
  // Where the rider stands once inside.
  engine::Ref<engine::SceneObject> InRoomPosition;
  // The choice panel and its buttons, hidden until the rider is inside.
  engine::Ref<engine::SceneObject> Canvas;
  // The house's interior, hidden until the door opens.
  engine::Ref<engine::SceneObject> LevelObjects;
  engine::Ref<engine::SceneObject> Apple;
  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  // The door, whose animator plays the opening once enabled, and what blocks it shut.
  engine::Ref<engine::SceneObject> DoorAnimation;
  engine::Ref<engine::SceneObject> DoorCollider;
  // The witch at the door and the witch in the room (with her animator).
  engine::Ref<engine::SceneObject> Witch1;
  engine::Ref<engine::SceneObject> Witch2;
  // The animation set the rider cries with after the losing choice.
  engine::Ref<engine::AnimatorController> CryingAnimation;

  void Start() override;
  void SetPlayerSpawnPosition();
  void DoorBtn(bool Set);
  void InRoomCollide();
  void LevelComplete();
  void LevelFail();
  void FallLevelFailed();

 private:
  void PlayText();
  void DoorOpen();
  engine::Routine FadeOff();
  // What both choices do first: the choice is made, and the apple goes with it.
  void CloseChoice();
};
