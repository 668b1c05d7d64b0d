#pragma once
// A gameplay controller and HUD built in code, never activated, so its start-up does
// not run: tests set the fields they need and drive single operations.
#include <memory>
#include <vector>

#include "../core/store_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "gameplay/game_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/ui_manager.h"

namespace test {

// A plain component to own routines.
struct RoutineHost : engine::Component {};

class GameplayFixture : public FreshStore {
 protected:
  engine::World world;
  engine::SceneObject* controller = world.CreateObject("GameManager");
  GameManager* game = nullptr;
  UiManager* hud = nullptr;
  // Owns the components' routines in place of the inactive controller.
  engine::Component* host = world.CreateObject("Host")->AddComponent<RoutineHost>();
  std::vector<std::unique_ptr<LevelManager>> rows;

  explicit GameplayFixture(int levels = 3) {
    controller->SetActive(false);
    game = controller->AddComponent<GameManager>();
    hud = world.CreateObject("Hud")->AddComponent<UiManager>();
    hud->SetEnabled(false);
    game->uiManager = hud;
    engine::SceneObject* tutorial = world.CreateObject("Tutorial");
    tutorial->SetActive(false);  // its start-up needs settings these tests do not give
    game->tutorialGamePlay = tutorial->AddComponent<TutorialGamePlay>();
    for (int i = 0; i < levels; ++i) {
      rows.push_back(std::make_unique<LevelManager>());
      game->LevelManager.emplace_back(rows.back().get());
    }
    GameManager::Instance = game;
  }
  ~GameplayFixture() override { GameManager::Instance.Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  engine::SceneObject* Panel(const char* name) {
    engine::SceneObject* o = world.CreateObject(name);
    o->SetActive(false);
    return o;
  }
  engine::Text* Label(const char* name, engine::Transform* parent = nullptr) {
    return world.CreateObject(name, parent)->AddComponent<engine::Text>();
  }
};

}  // namespace test
