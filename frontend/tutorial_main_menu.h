#pragma once
// The main menu's part of the game's one tutorial, steps 6 to 10: the next-character
// button, buying, selecting, on to the level map, and the second level. At each step
// the control to use next is unlocked and pointed at by its hand gesture (a child
// shown through its active flag), and the controls that would leave the path are
// locked (their Button disabled, still shown). The menu's controls call ActivateStep
// through authored bindings.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GameSettings;

class TutorialMainMenu : public engine::Component {
 public:
  engine::Ref<GameSettings> gameSettings;
  engine::Ref<engine::SceneObject> BackButtonCharacterSelection;
  engine::Ref<engine::SceneObject> BackButtonLevelManager;

  void Start() override { Initiallize(); }

  void Initiallize();
  // The stored tutorial-completed value is exactly 1.
  bool IsGameTutorialCompleted();
  // Marks the tutorial as started while it is not completed.
  void IsTutorialStarted();
  void ActivateStep(int steps);
  // The player is back from the first won level with the tutorial under way: the menu
  // opens on the shop, and the screen is the tutorial's (only the control its hand
  // points at is usable) until it leaves the menu.
  static bool IsLeadingThroughTheShop();
  void DeActivateHandGestor(engine::Ref<engine::SceneObject> gestor);
  void TutorialCompeltedForTesting();
  void AllLevelsCompeltedForTesting();

 private:
  // The player is back from the first won level: straight to the shop, only the
  // next-character button usable and pointed at.
  void OpenShopForStep6();
};
