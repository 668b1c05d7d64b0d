#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Text;
}
class GameSettings;

// The gameplay part of the tutorial (steps 1 to 5, and completion at 10 or 11). Each
// control step locks every control but the one being taught and shows its
// instruction; using the control unlocks the others. The step counter is
// SaveDataManager::TutorialCurrentStep, shared with the main menu's tutorial.
//
// Locking a control disables its button component and, where it has one, its event
// trigger; the control stays visible. The controls the opening hides come back when
// the tutorial completes.
class TutorialGamePlay : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  engine::Ref<GameSettings> gameSettings;
  ObjectRef TutorialPanel;
  ObjectRef TutorialTriggers;
  ObjectRef PauseButton;
  ObjectRef PlayerWalkButton, PlayerRunButton;
  ObjectRef PathOnButton, PathOffButton;
  ObjectRef JumpButton, AttackButton;
  ObjectRef SettingsButton;
  ObjectRef JoysticMovePanel;
  ObjectRef CameraMovePanel;
  ObjectRef StepsDescriptionPanel;
  engine::Ref<engine::Text> StepsDescriptionText;
  std::vector<std::string> StepsInstruciton;

  // Applies the testing switches.
  void Awake() override;

  bool IsGameTutorialCompleted();
  void ActivateStep(int steps);
  void ActivateStepButton(ObjectRef stepbutton);
  void ShowStepDescription(int index);
  void DeActivateHandGestor(ObjectRef gestor);
  void ButtonsClicked(std::string argu);
  static bool KnowsCommand(const std::string& argu);
  int GetTutorialCurrentStep();
  // The opening: the tutorial panel and its first instruction, unless completed.
  engine::Routine Initialize(float delay);
  void TutorialCompeltedForTesting();
  void AllLevelsCompeltedForTesting();

 private:
  using CommandTable = std::map<std::string, void (*)(TutorialGamePlay&)>;
  static const CommandTable& Commands();

  void TeachControl(const ObjectRef& control, int description);
  void CompleteTutorial();
  void LockControls();
  void UnlockCommonSet();
  void HideControls();
  void ShowHiddenControls();

  // The controls the opening hid that were shown before it.
  std::vector<ObjectRef> hiddenControls_;
};
