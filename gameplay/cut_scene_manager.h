#pragma once
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

// The cut scenes of a level by index (0 start-up, 1 level complete, 2 level failed).
// Each is an inactive object carrying a CutSceneController; enabling one activates it
// and switches the gameplay camera off.
class CutSceneManager : public engine::Component {
 public:
  int CurrentCutSceneIndex = 0;
  std::vector<engine::Ref<engine::SceneObject>> AllCutScenes;

  engine::Routine EnableCutScene(int index);
  // Ends the cut scene now, as its own timeline would (the skip command).
  engine::Routine DisableCutScene(int index);
};

// Switches the camera component of GameManager::MainPlayerCamera on or off.
void SetGameplayCameraEnabled(bool enabled);
