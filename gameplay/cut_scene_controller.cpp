/*
 * Takes the HUD over while a cut scene plays and hands it back at the end. Initialize hides the
 * play and tutorial panels, the timeline feeds story lines to the HUD's label, and DestroyCutScene
 * decides what follows, then leaves a short routine to restore the camera and switch the object
 * off once the fade has begun.
 */
#include "gameplay/cut_scene_controller.h"

#include "core/save_data_manager.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/type_text.h"
#include "gameplay/ui_manager.h"

namespace {
GameManager& Game() {
  return *GameManager::Instance;
}
UiManager& Hud() {
  return *Game().uiManager;
}

// Restarts the fade unless it is already showing.
void FadeIn() {
  if (!Hud().gamePlay.FadePanel->activeSelf()) Game().ShowFadePanel(true);
}
}  // namespace

void CutSceneController::Initialize() {
  FadeIn();
  UiManager& hud = Hud();
  if (IsShowCutSceneStoryPanel) hud.CutSceneStoryPanel->SetActive(true);
  hud.gamePlay.SkipCutSceneButton->SetActive(true);
  hud.gamePlay.GamePlaypanel->SetActive(false);
  Game().tutorialGamePlay->TutorialPanel->SetActive(false);
  hud.CutSceneStoryText->SetText("");
}

void CutSceneController::SetCutSceneStoryText() {
  if (!IsShowCutSceneStoryPanel) return;
  // With three lines, calls one to three show indices 0 to 2; a fourth leaves the last line
  // standing.
  if (StoryIndex < static_cast<int>(CutSceneStory.size())) {
    engine::Text& label = *Hud().CutSceneStoryText;
    label.SetText(CutSceneStory[StoryIndex]);
    if (auto* typer = label.gameObject().GetComponent<TypeText>()) typer->Initialize();
  }
  ++StoryIndex;
}

void CutSceneController::DestroyCutScene() {
  if (ended_) return;
  ended_ = true;
  FadeIn();
  Hud().CutSceneStoryPanel->SetActive(false);
  Hud().gamePlay.SkipCutSceneButton->SetActive(false);
  ContinueGame();
  StartRoutine(DisableCutscene(0.15f));
}

void CutSceneController::LevelFailed() {
  engine::Log::Info("level failed");
}

// The first flag set decides; with none, play resumes (or the tutorial does).
void CutSceneController::ContinueGame() {
  if (IsStartUpCutScene) {
    // Neither hidden panel returns yet; the level description comes first.
    Hud().LevelDescriptionPanel->SetActive(true);
  } else if (IsLevelCompleteCutScene) {
    StartRoutine(Game().LevelComplete(0));
  } else if (IsLevelFailedCutScene) {
    StartRoutine(Game().LevelFailed(0));
  } else if (SaveDataManager::IsTutorialCompleted() == 1) {
    // Initialize hid this panel and the tutorial's; exactly one of them comes back.
    Hud().gamePlay.GamePlaypanel->SetActive(true);
  } else {
    Game().tutorialGamePlay->TutorialPanel->SetActive(true);
  }
}

engine::Routine CutSceneController::DisableCutscene(float delay) {
  co_await engine::Wait::Seconds(delay);
  Hud().CutSceneStoryText->SetText("");
  // Undoes the switch-off made when the cut scene was enabled; the object goes inactive last, as
  // it carries this routine.
  SetGameplayCameraEnabled(true);
  gameObject().SetActive(false);
}
