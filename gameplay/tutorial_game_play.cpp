/*
 * Runs the gameplay half of the tutorial by narrowing the HUD to one control at a time. Initialize
 * hides the level's controls and remembers them; for steps 1 to 5 ActivateStep locks the controls
 * and opens the one to learn; commands then come to ButtonsClicked, which unlocks more and
 * forwards what GameManager handles. CompleteTutorial brings the remembered controls back and
 * stores completion. The step is kept in SaveDataManager and shared with the menu: step 6 sends
 * the player there, and step 10 finishes the tutorial back in gameplay.
 */
#include "gameplay/tutorial_game_play.h"

#include "core/game_settings.h"
#include "core/global_audio_player.h"
#include "core/save_data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

namespace {
using ObjectRef = TutorialGamePlay::ObjectRef;

GameManager& Game() {
  return *GameManager::Instance;
}

// A control without the component is passed over, so one lock routine serves controls built
// differently; ShowHandGesture, by contrast, throws.
template <class T>
void EnableCarried(const ObjectRef& control, bool enabled) {
  if (auto* part = control->GetComponent<T>()) part->SetEnabled(enabled);
}
// A tap control: its button only.
void EnableButton(const ObjectRef& control, bool enabled) {
  EnableCarried<engine::Button>(control, enabled);
}
// A hold control: its button and the event trigger that relays press and release.
void EnableHoldControl(const ObjectRef& control, bool enabled) {
  EnableButton(control, enabled);
  EnableCarried<engine::EventTrigger>(control, enabled);
}
void Show(const ObjectRef& object, bool shown) {
  object->SetActive(shown);
}
// The hand gesture pointing at a control is the control's child 1.
void ShowHandGesture(const ObjectRef& control) {
  engine::Transform* hand = control->transform().GetChild(1);
  if (!hand) throw engine::MissingReference(control->Path() + " hand gesture (child 1)");
  hand->gameObject().SetActive(true);
}
}  // namespace

void TutorialGamePlay::Awake() {
  if (gameSettings->IsTutorialCompletedForTestingOnly) TutorialCompeltedForTesting();
  // The delay gives GameManager's own Awake time to set Instance, which
  // AllLevelsCompeltedForTesting reads. Invoke takes the method by name, so a rename must change
  // the string too.
  if (gameSettings->IsAllLevelsCompeletedForTestingOnly)
    Invoke("AllLevelsCompeltedForTesting", 0.5f);
}

bool TutorialGamePlay::IsGameTutorialCompleted() {
  const bool completed = SaveDataManager::IsTutorialCompleted() == 1;
  engine::Log::Info(completed ? "return1" : "return2");
  return completed;
}

// Has no check for a completed tutorial; Initialize and GameManager::LevelComplete make it before
// calling. Steps 7 to 9 belong to the menu and only change the counter here.
void TutorialGamePlay::ActivateStep(int steps) {
  SaveDataManager::TutorialCurrentStep = steps;
  switch (steps) {
    case 1:
      // The number picks the instruction text, not the step: step 1 shows text 2 and step 2 shows
      // text 1. Text 0 is the opening one from Initialize.
      TeachControl(PlayerRunButton, 2);
      break;
    case 2:
      TeachControl(PathOnButton, 1);
      break;
    case 3:
      TeachControl(JumpButton, 3);
      break;
    case 4:
      TeachControl(AttackButton, 4);
      break;
    case 5:
      ActivateStepButton(CameraMovePanel);
      break;
    // Reached on winning at step 5. With Next disabled the hand points at Home, and the menu then
    // opens on the shop.
    case 6: {
      const LevelComplete& panel = Game().uiManager->levelComplete;
      EnableButton(panel.NextButton, false);
      ShowHandGesture(panel.HomeButton);
      break;
    }
    // Initialize has just hidden the controls when it calls this; CompleteTutorial shows them
    // again, so the level goes on with its own HUD.
    case 10:
      Show(TutorialPanel, false);
      Show(TutorialTriggers, false);
      Show(Game().uiManager->gamePlay.GamePlaypanel, true);
      ShowHandGesture(Game().uiManager->levelComplete.NextButton);
      CompleteTutorial();
      break;
    case 11:
      CompleteTutorial();
      break;
    default:
      break;
  }
}

void TutorialGamePlay::TeachControl(const ObjectRef& control, int description) {
  ActivateStepButton(control);
  ShowStepDescription(description);
}

void TutorialGamePlay::CompleteTutorial() {
  ShowHiddenControls();
  SaveDataManager::set_IsTutorialCompleted(1);
  engine::Log::Info("Tutorial Completed");
}

void TutorialGamePlay::ActivateStepButton(ObjectRef stepbutton) {
  // Locking comes first because it also disables the control being taught; at step 5 it hides the
  // camera panel, which the next line shows again.
  LockControls();
  Show(stepbutton, true);
  if (auto* button = stepbutton->GetComponent<engine::Button>())
    button->SetEnabled(true);
  else
    EnableCarried<engine::Joystick>(stepbutton, true);
  EnableCarried<engine::EventTrigger>(stepbutton, true);
}

void TutorialGamePlay::LockControls() {
  EnableHoldControl(PlayerWalkButton, false);
  EnableHoldControl(PlayerRunButton, false);
  // Only the path button on show is locked; IsPathEnable tells which of the pair that is.
  EnableButton(Game().IsPathEnable ? PathOffButton : PathOnButton, false);
  EnableHoldControl(JumpButton, false);
  EnableButton(SettingsButton, false);
  EnableHoldControl(AttackButton, false);
  EnableButton(PauseButton, false);
  EnableCarried<engine::Joystick>(JoysticMovePanel, false);
  Show(CameraMovePanel, false);
}

void TutorialGamePlay::ShowStepDescription(int index) {
  // Indices 0 to 4 are used here, so the authored list needs five entries.
  StepsDescriptionText->SetText(StepsInstruciton.at(index));
  Show(StepsDescriptionPanel, true);
}

void TutorialGamePlay::DeActivateHandGestor(ObjectRef gestor) {
  Show(gestor, false);
  Show(StepsDescriptionPanel, false);
}

void TutorialGamePlay::UnlockCommonSet() {
  EnableHoldControl(PlayerRunButton, true);
  EnableHoldControl(PlayerWalkButton, true);
  EnableButton(PathOnButton, true);
  EnableButton(PathOffButton, true);
  EnableCarried<engine::Joystick>(JoysticMovePanel, true);
}

// The tutorial's controls report here; the commands the HUD also knows are passed on
// to GameManager, which plays the button feedback once more. The content check reads
// the same table.
const TutorialGamePlay::CommandTable& TutorialGamePlay::Commands() {
  using T = TutorialGamePlay;
  static const CommandTable commands = {
      {"LevelDescriptionPlay", [](T&) { Show(Game().uiManager->gamePlay.GamePlaypanel, true); }},
      {"PathOn",
       [](T& t) {
         Show(t.PathOnButton, false);
         Show(t.PathOffButton, true);
         EnableButton(t.PathOffButton, true);
         EnableCarried<engine::Joystick>(t.JoysticMovePanel, true);
         EnableHoldControl(t.PlayerWalkButton, true);
         EnableHoldControl(t.PlayerRunButton, true);
         Game().ButtonsClicked("PathOn");
       }},
      {"PathOff",
       [](T& t) {
         Show(t.PathOnButton, true);
         Show(t.PathOffButton, false);
         Game().ButtonsClicked("PathOff");
       }},
      {"PlayerWalk",
       [](T& t) {
         Show(t.PlayerRunButton, true);
         Show(t.PlayerWalkButton, false);
         Game().ButtonsClicked("PlayerWalk");
       }},
      {"PlayerRun",
       [](T& t) {
         // The button on show offers the other gait: once running is chosen, the walk button
         // replaces run.
         Show(t.PlayerRunButton, false);
         Show(t.PlayerWalkButton, true);
         Game().ButtonsClicked("PlayerRun");
         t.UnlockCommonSet();
       }},
      {"Jump", [](T& t) { t.UnlockCommonSet(); }},
      {"Attack",
       [](T& t) {
         // Jump is taught at step 3, before attack, so it opens here and not in the common set.
         EnableHoldControl(t.JumpButton, true);
         t.UnlockCommonSet();
       }},
      {"CameraRotate",
       [](T& t) {
         // Camera turning is the last control taught, so attack and the camera panel open as well.
         // Repeated drags set the same states again and change nothing.
         EnableHoldControl(t.JumpButton, true);
         EnableHoldControl(t.PlayerRunButton, true);
         EnableHoldControl(t.PlayerWalkButton, true);
         EnableButton(t.PathOnButton, true);
         EnableButton(t.PathOffButton, true);
         EnableCarried<engine::Joystick>(t.JoysticMovePanel, true);
         Show(t.CameraMovePanel, true);
         EnableHoldControl(t.AttackButton, true);
       }},
  };
  return commands;
}

bool TutorialGamePlay::KnowsCommand(const std::string& argu) {
  return Commands().contains(argu);
}

// Dragging the view is silent; every other command gives the button feedback, known
// or not.
void TutorialGamePlay::ButtonsClicked(std::string argu) {
  if (argu != "CameraRotate") {
    GlobalAudioPlayer::Play("Button");
    Game().PlayVibration();
  }
  if (auto command = Commands().find(argu); command != Commands().end()) command->second(*this);
}

int TutorialGamePlay::GetTutorialCurrentStep() {
  return SaveDataManager::TutorialCurrentStep;
}

engine::Routine TutorialGamePlay::Initialize(float delay) {
  co_await engine::Wait::Seconds(delay);
  // Leaves before HideControls, so a finished tutorial does not touch the level's own controls.
  if (IsGameTutorialCompleted()) {
    Show(TutorialPanel, false);
    Show(TutorialTriggers, false);
    co_return;
  }
  Show(TutorialPanel, true);
  Show(TutorialTriggers, true);
  HideControls();
  Show(JoysticMovePanel, true);
  ShowStepDescription(0);
  if (SaveDataManager::TutorialCurrentStep == 10) ActivateStep(10);
}

// Remembers what it hides, so that the level goes on with its own controls once the
// tutorial completes (a level may keep some of them hidden, and of the walk and run
// pair only one is shown).
void TutorialGamePlay::HideControls() {
  for (const ObjectRef* control :
       {&PlayerWalkButton, &PlayerRunButton, &PathOnButton, &PathOffButton, &JumpButton,
        &SettingsButton, &AttackButton, &PauseButton, &JoysticMovePanel, &CameraMovePanel}) {
    // If run is shown and walk hidden, only run is remembered and later shown again.
    if (!(*control)->activeSelf()) continue;
    hiddenControls_.push_back(*control);
    Show(*control, false);
  }
}

void TutorialGamePlay::ShowHiddenControls() {
  for (const ObjectRef& control : hiddenControls_) Show(control, true);
  // Emptied so that a second completion has nothing left to show.
  hiddenControls_.clear();
}

void TutorialGamePlay::TutorialCompeltedForTesting() {
  SaveDataManager::set_IsTutorialCompleted(1);
  engine::PrefStore::Get().SetInt("IsShowSettingsPanel", 1);
  SaveDataManager::TutorialCurrentStep = 11;
}

void TutorialGamePlay::AllLevelsCompeltedForTesting() {
  const int rows = static_cast<int>(Game().LevelManager.size());
  // Index of the last level, the same ceiling GameManager::LevelComplete keeps: 20 rows store 19.
  SaveDataManager::set_TotalCompletedLevels(rows - 1);
}
