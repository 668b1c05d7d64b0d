#pragma once
#include <string>

#include "core/host_locator.h"
#include "engine/routine/routine.h"

// What a level's collectables need of the gameplay scene's controller: feedback, the
// prompt banner, the guidance path and the way the level ends. The gameplay registers
// how to find it; outside a level there is none.
class CollectableHost : public HostLocator<CollectableHost> {
 public:
  // The live controller; a MissingReference when the scene has none.
  static CollectableHost& Get();

  virtual void PlayVibration() = 0;
  virtual engine::Routine ShowPrompt(std::string message, bool IsShowORHidePermanent,
                                     bool IsShowAndHide, float delay) = 0;
  virtual engine::Routine FindTargetPath(float delay) = 0;
  virtual engine::Routine ShowCutScene(int index, float delay) = 0;
  virtual engine::Routine LevelComplete(float Waite) = 0;
  // Whether the running level's row ends it through its level-complete cut scene.
  virtual bool IsCutSceneEnableAtLevelComplete() const = 0;

 protected:
  ~CollectableHost() = default;
};
