#include "levels/practice_level_manager.h"

#include "engine/anim/animal_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

void PracticeLevelManager::Start() {
  Invoke("SetPlayerSpawnPosition", 0.3f);
  engine::Ref<PracticeLevelManager> self(this);
  GameManager::Instance->uiManager->gamePlay.PlayButton->GetComponent<engine::Button>()
      ->onClick.AddListener([self] {
        if (self) self->PlayText();
      });
}

void PracticeLevelManager::SetPlayerSpawnPosition() {
  GameManager& game = *GameManager::Instance;
  if (!game.ActivePlayer) {
    Invoke("SetPlayerSpawnPosition", 0.1f);
    return;
  }
  game.ActivePlayer->SetPosition(PlayerPos->transform().position());
  game.ActivePlayer->SetRotation(PlayerPos->transform().rotation());
  game.ActiveHorse->SetPosition(HorsePos->transform().position());
  game.ActiveHorse->SetRotation(HorsePos->transform().rotation());
  game.RespawnPoint = PlayerPos->transform().position();
}

void PracticeLevelManager::PlayText() {
  StartRoutine(GameManager::Instance->ShowPrompt("Ride to the glowing meadow!", false, true, 2));
}

void PracticeLevelManager::LevelComplete() {
  EndLevel(1);
}
void PracticeLevelManager::LevelFail() {
  EndLevel(2);
}

// Both ends stop the player's controls and hide the path before the cut scene.
void PracticeLevelManager::EndLevel(int cutScene) {
  GameManager& game = *GameManager::Instance;
  game.uiManager->gamePlay.Joystick->SetActive(false);
  if (game.IsPathEnable) game.IsPathEnable = false;
  StartRoutine(game.ShowCutScene(cutScene, 0));
}
