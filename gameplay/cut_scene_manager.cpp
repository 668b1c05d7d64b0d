/*
 * Starts and ends a level's cut scenes by index, handing the view over from the gameplay camera.
 * Ending one goes through its controller's DestroyCutScene, which later switches that camera back
 * on.
 */
#include "gameplay/cut_scene_manager.h"

#include "engine/base/log.h"
#include "engine/camera/camera.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/game_manager.h"

void SetGameplayCameraEnabled(bool enabled) {
  GameManager::Instance->MainPlayerCamera->RequiredComponent<engine::Camera>("Camera").SetEnabled(
      enabled);
}

engine::Routine CutSceneManager::EnableCutScene(int index) {
  // Kept so that the skip command can pass the same index to DisableCutScene.
  CurrentCutSceneIndex = index;
  engine::Log::Info("Enable CutScene");
  co_await engine::Wait::Seconds(0);
  AllCutScenes.at(index)->SetActive(true);
  SetGameplayCameraEnabled(false);
}

engine::Routine CutSceneManager::DisableCutScene(int index) {
  engine::Log::Info("Disable CutScene");
  co_await engine::Wait::Seconds(0);
  AllCutScenes.at(index)
      ->RequiredComponent<CutSceneController>("CutSceneController")
      .DestroyCutScene();
}
