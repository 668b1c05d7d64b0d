#pragma once
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

// One cut scene: on its first frame it reduces the HUD to the story panel and the skip
// button; its timeline calls SetCutSceneStoryText at each story beat and
// DestroyCutScene at its end, which continues the game as its flags say.
class CutSceneController : public engine::Component {
 public:
  bool IsShowCutSceneStoryPanel = true;
  bool IsStartUpCutScene = false;
  bool IsLevelCompleteCutScene = false;
  bool IsLevelFailedCutScene = false;
  std::vector<std::string> CutSceneStory;
  int StoryIndex = 0;

  void Start() override { Initialize(); }

  void Initialize();
  void SetCutSceneStoryText();
  void DestroyCutScene();
  void LevelFailed();

 private:
  void ContinueGame();
  engine::Routine DisableCutscene(float delay);
};
