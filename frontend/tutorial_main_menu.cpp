/*
 * Carries the tutorial through the menu: when the player returns at step 6 the menu opens on the
 * shop, and later ActivateStep calls move the locks and the hand gesture from one control to the
 * next. The step number lives in SaveDataManager::TutorialCurrentStep, which the gameplay scene's
 * tutorial shares, so it is what joins the two halves. Steps 7 to 10 change only some controls and
 * rely on the state left by the step before, so they must come in order.
 */
#include "frontend/tutorial_main_menu.h"

#include <string>

#include "core/game_settings.h"
#include "core/save_data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "frontend/main_menue_manager.h"
#include "frontend/ui_manager_main_menue.h"

namespace {
// Child position of the hand gesture under a shop button and under a level button. Reordering
// those children in content would make ShowGesture switch another object without an error.
constexpr int kShopGesture = 0;
constexpr int kLevelGesture = 2;

void Lock(engine::SceneObject& control, bool locked) {
  control.RequiredComponent<engine::Button>("(a control the tutorial locks) needs a Button")
      .SetEnabled(!locked);
}

void ShowGesture(engine::SceneObject& control, int child, bool shown) {
  engine::Transform* gesture = control.transform().GetChild(child);
  if (!gesture)
    throw engine::MissingReference(control.Path() + " child " + std::to_string(child) +
                                   " (its hand gesture)");
  gesture->gameObject().SetActive(shown);
}

engine::SceneObject& LevelButton(MainMenueManager& menu, size_t level) {
  // A single button passes for index 0 but not for 1.
  if (level >= menu.AllLevelButtons.size())
    throw engine::MissingReference("level button " + std::to_string(level));
  return *menu.AllLevelButtons[level];
}
}  // namespace

void TutorialMainMenu::Initiallize() {
  IsTutorialStarted();
  // The testing flag acts before the shop check; a stored step 6 would otherwise still open the
  // shop.
  if (gameSettings->IsTutorialCompletedForTestingOnly) TutorialCompeltedForTesting();
  if (gameSettings->IsAllLevelsCompeletedForTestingOnly) AllLevelsCompeltedForTesting();
  if (IsLeadingThroughTheShop()) OpenShopForStep6();
}

// A completed tutorial applies no step, whatever the counter says.
bool TutorialMainMenu::IsLeadingThroughTheShop() {
  return SaveDataManager::IsTutorialCompleted() != 1 && SaveDataManager::TutorialCurrentStep == 6;
}

void TutorialMainMenu::OpenShopForStep6() {
  UIManagerMainMenue& ui = *MainMenueManager::Instance->uIManagerMainMenue;
  ui.MainMenuePanel->SetActive(false);
  ui.CharacterSelectionPanel->SetActive(true);
  Lock(*BackButtonCharacterSelection, true);
  // The next-character button is not unlocked here, so it must already be enabled.
  ShowGesture(*ui.NextCharacterButton, kShopGesture, true);
  Lock(*ui.PreviousCharacterButton, true);
  Lock(*ui.NextCharacterSelectionButton, true);
  Lock(*ui.SelectButton, true);
}

bool TutorialMainMenu::IsGameTutorialCompleted() {
  return SaveDataManager::IsTutorialCompleted() == 1;
}

void TutorialMainMenu::IsTutorialStarted() {
  if (SaveDataManager::IsTutorialCompleted() == 0) SaveDataManager::IsTutorialStarted = true;
}

void TutorialMainMenu::ActivateStep(int steps) {
  if (IsGameTutorialCompleted()) return;
  // Stored before the switch, so a number without a case still moves the counter.
  SaveDataManager::TutorialCurrentStep = steps;
  MainMenueManager& menu = *MainMenueManager::Instance;
  UIManagerMainMenue& ui = *menu.uIManagerMainMenue;
  switch (steps) {
    case 7:
      Lock(*ui.NextCharacterButton, true);
      ShowGesture(*ui.NextCharacterButton, kShopGesture, false);
      ShowGesture(*ui.BuyCharacterButton, kShopGesture, true);
      break;
    case 8:
      ShowGesture(*ui.SelectButton, kShopGesture, true);
      Lock(*ui.SelectButton, false);
      break;
    case 9:
      ShowGesture(*ui.SelectButton, kShopGesture, false);
      Lock(*ui.SelectButton, true);
      ShowGesture(*ui.NextCharacterSelectionButton, kShopGesture, true);
      Lock(*ui.NextCharacterSelectionButton, false);
      break;
    case 10:
      ShowGesture(*ui.NextCharacterSelectionButton, kShopGesture, false);
      // Index 0 is the level already won; index 1 is the second level, where the gameplay tutorial
      // picks up step 10.
      Lock(LevelButton(menu, 0), true);
      ShowGesture(LevelButton(menu, 1), kLevelGesture, true);
      Lock(*BackButtonLevelManager, true);
      break;
    default:
      break;
  }
}

void TutorialMainMenu::DeActivateHandGestor(engine::Ref<engine::SceneObject> gestor) {
  gestor->SetActive(false);
}

void TutorialMainMenu::TutorialCompeltedForTesting() {
  engine::Log::Info("IsTutorialCompleted " +
                    std::to_string(SaveDataManager::IsTutorialCompleted()));
  SaveDataManager::set_IsTutorialCompleted(1);
  engine::PrefStore::Get().SetInt("IsShowSettingsPanel", 1);
  SaveDataManager::TutorialCurrentStep = 11;
}

void TutorialMainMenu::AllLevelsCompeltedForTesting() {
  const int buttons = MainMenueManager::Instance->LevelsParent->transform().childCount();
  // Stores the last level's index: 12 buttons give 11.
  SaveDataManager::set_TotalCompletedLevels(buttons - 1);
  SaveDataManager::CurrentLevel = 0;
}
