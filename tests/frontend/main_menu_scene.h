#pragma once
// A small main menu built in code: its panels, shop controls (each button with its hand
// gesture at child 0), labels, sliders, toggles, the prompt banner, the loading bar,
// the tutorial, a level map and a face strip, and a list of characters whose horse and
// rider templates are made here. StartMenu creates the controller on them, as a scene
// load would.
#include <memory>
#include <string>
#include <vector>

#include "core/game_settings.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "frontend/character.h"
#include "frontend/loading_controller.h"
#include "frontend/main_menue_manager.h"
#include "frontend/tutorial_main_menu.h"
#include "frontend/ui_manager_main_menue.h"
#include "tests/core/store_fixture.h"

namespace test {

class MainMenuScene : public FreshStore {
 protected:
  explicit MainMenuScene(int characters = 4, int levels = 4);
  ~MainMenuScene() override;

  // Creates the controller, which sets the menu up at once.
  void StartMenu();
  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  engine::SceneObject* Object(const std::string& name, engine::SceneObject* parent = nullptr,
                              bool active = true);
  // A button with its hand gesture (inactive) at child 0.
  engine::SceneObject* Control(const std::string& name, engine::SceneObject* parent = nullptr);
  engine::Text* Label(const std::string& name, engine::SceneObject* parent = nullptr);
  // The text of the select button's label, and of the prompt banner.
  std::string SelectLabel() const;
  std::string PromptText() const;
  static bool Locked(const engine::SceneObject& control);
  static bool Pointed(const engine::SceneObject& control, int gestureChild = 0);
  engine::SceneObject& LevelButton(int level) const;

  // The assets outlive the world, as content assets outlive a scene.
  GameSettings settings;
  std::vector<std::unique_ptr<Character>> characters;
  engine::World world;
  engine::SceneObject* canvas;
  UIManagerMainMenue* ui;
  LoadingController* loading;
  TutorialMainMenu* tutorial;
  engine::SceneObject* levels;
  engine::SceneObject* faces;
  MainMenueManager* menu = nullptr;

 private:
  void BuildPanels();
  void BuildShop();
  void BuildLoading();
  void BuildTutorial();
  void BuildMaps(int characters, int levels);
};

}  // namespace test
