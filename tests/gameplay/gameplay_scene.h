#pragma once
// A small gameplay scene built in code: the HUD's panels, buttons and labels, the
// tutorial's controls, a one-row level table whose level and character templates are
// made here, and a real GameManager that starts up on them. The HUD component itself
// sits on an inactive object, so its own start-up (settings toggles) stays out.
#include <memory>
#include <string>
#include <vector>

#include "core/game_settings.h"
#include "economy/cash_collection_controll.h"
#include "engine/content/object_data.h"
#include "engine/reflect/template.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/tutorial_game_play.h"
#include "gameplay/ui_manager.h"
#include "tests/core/store_fixture.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

// A template made in code: `root` and its children, components by registered name.
engine::Template CodeTemplate(const std::string& file, engine::ObjectData root);
engine::ObjectData Node(const std::string& name, const std::vector<std::string>& components = {},
                        std::vector<engine::ObjectData> children = {});

class GameplayScene : public FreshStore {
 protected:
  GameplayScene();

  engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr,
                              bool active = true);
  // A tap control (a button), or a hold control (a button and an event trigger).
  engine::SceneObject* Control(const std::string& name, bool hold = false);
  engine::Text* Label(const std::string& name, engine::SceneObject* parent = nullptr);
  void Frames(int n, float frameSeconds = kFrame);
  // A level's three cut scenes (start-up, complete, failed), inactive, each with its
  // controller, under a cut-scene manager the game manager knows; returns the
  // controllers in that order.
  std::vector<CutSceneController*> AddCutScenes();

  // The assets outlive the world, as content assets outlive a scene.
  GameSettings settings;
  LevelManager level;
  engine::World world;
  engine::SceneObject* canvas;
  UiManager* hud;
  TutorialGamePlay* tutorial;
  GameManager* game;
  engine::SceneObject* camera;

 private:
  void BuildHud();
  void BuildTutorial();
  void StartGameManager();
};

}  // namespace test
