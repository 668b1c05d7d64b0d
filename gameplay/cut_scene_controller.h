#pragma once
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

// One cut scene: on its first frame it reduces the HUD to the story panel and the skip
// button; its timeline calls SetCutSceneStoryText at each story beat and
// DestroyCutScene at its end, which continues the game as its flags say. It ends once
// each time it plays, whether its timeline ends it, a skip does, or several of them.
class CutSceneController : public engine::Component {
 public:
  bool IsShowCutSceneStoryPanel = true;
  bool IsStartUpCutScene = false;
  bool IsLevelCompleteCutScene = false;
  bool IsLevelFailedCutScene = false;
  std::vector<std::string> CutSceneStory;
  int StoryIndex = 0;

  void OnEnable() override { ended_ = false; }
  void Start() override { Initialize(); }

  void Initialize();
  void SetCutSceneStoryText();
  void DestroyCutScene();
  void LevelFailed();

 private:
  // Set by the first end of this play: two skip taps in one frame, or a skip and the
  // timeline's own end, must not run the level's outcome (and its progress) twice.
  bool ended_ = false;

  void ContinueGame();
  engine::Routine DisableCutscene(float delay);
};
