/*
 * Describes to the reflection layer the types behind the guidance path, the cut scenes and the
 * tutorial, so that content can set their fields and call their operations by name. The public
 * function runs three independent helpers, one for each area. Some of the fields are also written
 * by the components themselves once they run, so an authored value does not always last.
 */
#include "gameplay/register_path_cutscene_tutorial_types.h"

#include <type_traits>

#include "core/game_settings.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/move_path_texture.h"
#include "gameplay/path_draw_script.h"
#include "gameplay/player_controller.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/type_text.h"

namespace {
using engine::TypeBuilder;

void RegisterPath() {
  // PathHeightOffset is read at each redraw, but the two references are overwritten: OnEnable sets
  // lineRenderer from child 0, and Initialize sets PathDirectionStartPos from the rider.
  auto path = TypeBuilder<PathDrawScript>("PathDrawScript")
                  .Field("PathDirectionStartPos", &PathDrawScript::PathDirectionStartPos)
                  .Field("lineRenderer", &PathDrawScript::lineRenderer)
                  .Field("PathHeightOffset", &PathDrawScript::PathHeightOffset);
  // The auto above makes path a builder of its own, not a reference to the temporary, which is
  // gone once that statement ends, so Op acts on a live object.
  path.Op("Initialize", &PathDrawScript::Initialize);
  // The path script takes its start from this field. While it is empty, DrawPathDirection asks
  // again each frame and draws nothing.
  TypeBuilder<PlayerController>("PlayerController")
      .Field("PathDirectionStartPos", &PlayerController::PathDirectionStartPos);
  // Start overwrites rend. Update multiplies total time by scrollSpeed, so changing the speed
  // while running makes the texture jump: at 10 seconds, going from -0.5 to -1 moves the offset
  // from -5 to -10.
  TypeBuilder<MovePathTexture>("MovePathTexture")
      .Field("scrollSpeed", &MovePathTexture::scrollSpeed)
      .Field("rend", &MovePathTexture::rend);
}

void RegisterCutScenes() {
  auto manager = TypeBuilder<CutSceneManager>("CutSceneManager")
                     .Field("CurrentCutSceneIndex", &CutSceneManager::CurrentCutSceneIndex)
                     .Field("AllCutScenes", &CutSceneManager::AllCutScenes);
  manager.Op("EnableCutScene", &CutSceneManager::EnableCutScene);
  manager.Op("DisableCutScene", &CutSceneManager::DisableCutScene);
  // LevelFailed here is CutSceneController's own member, separate from the GameManager routine and
  // the HUD type of that name.
  TypeBuilder<CutSceneController>("CutSceneController")
      .Field("IsShowCutSceneStoryPanel", &CutSceneController::IsShowCutSceneStoryPanel)
      .Field("IsStartUpCutScene", &CutSceneController::IsStartUpCutScene)
      .Field("IsLevelCompleteCutScene", &CutSceneController::IsLevelCompleteCutScene)
      .Field("IsLevelFailedCutScene", &CutSceneController::IsLevelFailedCutScene)
      .Field("CutSceneStory", &CutSceneController::CutSceneStory)
      .Field("StoryIndex", &CutSceneController::StoryIndex)
      .Op("SetCutSceneStoryText", &CutSceneController::SetCutSceneStoryText)
      .Op("DestroyCutScene", &CutSceneController::DestroyCutScene)
      .Op("LevelFailed", &CutSceneController::LevelFailed);
  auto typer = TypeBuilder<TypeText>("TypeText")
                   .Field("IsInitializeOnEnable", &TypeText::IsInitializeOnEnable)
                   .Field("delayTime", &TypeText::delayTime)
                   .Field("paragraph", &TypeText::paragraph)
                   .Field("strtext", &TypeText::strtext)
                   .Field("tickSound", &TypeText::tickSound)
                   .Op("Initialize", &TypeText::Initialize)
                   .Op("StartDialog", &TypeText::StartDialog);
  typer.Op("SetTextRoutine", &TypeText::SetTextRoutine);
}

void RegisterTutorial() {
  using T = TutorialGamePlay;
  // StepsInstruciton needs at least five entries: the tutorial reads index 0 at its start, then 2,
  // 1, 3 and 4 for steps 1 to 4. AllLevelsCompeltedForTesting is also the string Awake gives to
  // Invoke, so a rename has to cover both.
  auto tutorial = TypeBuilder<T>("TutorialGamePlay")
                      .Field("gameSettings", &T::gameSettings)
                      .Required()
                      .Field("TutorialPanel", &T::TutorialPanel)
                      .Required()
                      .Field("TutorialTriggers", &T::TutorialTriggers)
                      .Field("PauseButton", &T::PauseButton)
                      .Field("PlayerWalkButton", &T::PlayerWalkButton)
                      .Required()
                      .Field("PlayerRunButton", &T::PlayerRunButton)
                      .Required()
                      .Field("PathOnButton", &T::PathOnButton)
                      .Required()
                      .Field("PathOffButton", &T::PathOffButton)
                      .Required()
                      .Field("JumpButton", &T::JumpButton)
                      .Required()
                      .Field("AttackButton", &T::AttackButton)
                      .Required()
                      .Field("SettingsButton", &T::SettingsButton)
                      .Field("JoysticMovePanel", &T::JoysticMovePanel)
                      .Required()
                      .Field("CameraMovePanel", &T::CameraMovePanel)
                      .Required()
                      .Field("StepsDescriptionPanel", &T::StepsDescriptionPanel)
                      .Field("StepsDescriptionText", &T::StepsDescriptionText)
                      .Field("StepsInstruciton", &T::StepsInstruciton)
                      .Op("IsGameTutorialCompleted", &T::IsGameTutorialCompleted)
                      .Op("ActivateStep", &T::ActivateStep)
                      .Op("ActivateStepButton", &T::ActivateStepButton)
                      .Op("ShowStepDescription", &T::ShowStepDescription)
                      .Op("DeActivateHandGestor", &T::DeActivateHandGestor)
                      .Op("ButtonsClicked", &T::ButtonsClicked)
                      .Op("GetTutorialCurrentStep", &T::GetTutorialCurrentStep)
                      .Op("TutorialCompeltedForTesting", &T::TutorialCompeltedForTesting)
                      .Op("AllLevelsCompeltedForTesting", &T::AllLevelsCompeltedForTesting);
  // Initialize is the only coroutine among the tutorial's operations: nothing is shown or hidden
  // before its delay is over.
  tutorial.Op("Initialize", &T::Initialize);
}
}  // namespace

void RegisterPathCutSceneTutorialTypes() {
  RegisterPath();
  RegisterCutScenes();
  RegisterTutorial();
}
