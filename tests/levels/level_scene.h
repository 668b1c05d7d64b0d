#pragma once
// The small gameplay scene with what a level script reaches: the play button, the
// joystick, the prompt banner and three outcome cut scenes, plus two start marks.
#include <string>

#include "../gameplay/gameplay_scene.h"
#include "engine/anim/animal_controller.h"
#include "gameplay/cut_scene_manager.h"

namespace test {

class LevelScene : public GameplayScene {
 protected:
  LevelScene() {
    hud->gamePlay.PlayButton = Control("Play");
    hud->gamePlay.Joystick = Object("Joystick", canvas);
    engine::SceneObject* banner = Object("Prompt", canvas);
    Object("Background", banner);
    prompt = Label("Message", banner);
    banner->SetActive(false);
    hud->PromptMessage = banner;
    engine::SceneObject* scenes = Object("CutScenes");
    cutScenes = scenes->AddComponent<CutSceneManager>();
    for (const char* name : {"Opening", "Complete", "Failed"})
      cutScenes->AllCutScenes.emplace_back(Object(name, scenes, false));
    game->cutSceneManager = cutScenes;
    playerPos->transform().SetPosition({5, 0, 2});
    playerPos->transform().SetEulerAngles({0, 90, 0});
    horsePos->transform().SetPosition({-3, 0, 4});
  }

  // Runs the game for about `seconds`.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  engine::Vec3 RiderAt() const { return game->ActivePlayer->transform().position(); }
  engine::Vec3 HorseAt() const { return game->ActiveHorse->transform().position(); }
  bool CutSceneShown(int index) const { return cutScenes->AllCutScenes[index]->activeSelf(); }

  engine::Text* prompt;
  CutSceneManager* cutScenes;
  engine::SceneObject* playerPos = Object("PlayerPos");
  engine::SceneObject* horsePos = Object("HorsePos");
};

// Near enough for positions set from a mark.
inline bool Near(engine::Vec3 a, engine::Vec3 b) {
  return glm::distance(a, b) < 1e-4f;
}

}  // namespace test
