#pragma once
// The Whispering level's script. The rider starts on foot and tracks a trail of
// stardust to the horse, the guidance path leading to the horse wherever it goes.
// Mounted, the path goes off and the rider seeks the magical willow: riding into its
// flower wins, the horse settling into the flower and vanishing; riding into the
// failure zone fails, the horse caught there while the rider gets off and walks away.
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
}

class WhisperingManager : public engine::Component {
 public:
  // The HUD's dismount button, taken on the first frame.
  engine::Ref<engine::Button> Dismount;
  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  // Carried by the horse from placement on.
  engine::Ref<engine::SceneObject> DestinationTarget;
  // Where the rider walks by itself after the failure.
  engine::Ref<engine::SceneObject> Waypoint;
  // Takes the horse in at the win; its animator waits disabled until then.
  engine::Ref<engine::SceneObject> Flower;
  // The failure set: child 0 goes and child 1 comes as the horse is caught.
  engine::Ref<engine::SceneObject> FailedObjects;
  // The rider and the horse, taken when they are placed.
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> Horse;

  void Start() override;
  void SetPlayerSpawnPosition();
  void OnMount();
  void OnDisMount();
  void PromptText(std::string Text);
  void CollideWithFlower();
  void CollideWithFailed();

 private:
  engine::Routine LevelComplete();
  engine::Routine LevelFailed();
  // The horse stands idle and is taken under `holder`...
  void CalmHorseInto(engine::SceneObject& holder);
  // ...then held there at local position zero turned `yaw` degrees about the vertical,
  // its physics still and its controller off, which would otherwise keep it to the
  // ground found under it or walk it on with the rider's stick.
  void HoldHorse(float yaw);
};
