/*
 * Assembles the scene that gameplay tests step frame by frame. The constructor resets the
 * saved-game statics, then makes the canvas, the HUD, the tutorial and the game manager in that
 * order, because later steps use objects from earlier ones. The tutorial and the game manager are
 * put on inactive objects, filled in, and only then activated, so their start-up finds its fields
 * set. Cut scenes are left out until a test asks for them through AddCutScenes, and time moves
 * only when Frames steps the world.
 */
#include "gameplay_scene.h"

#include "core/save_data_manager.h"
#include "engine/camera/camera.h"
#include "engine/reflect/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/type_text.h"

namespace test {

// The data is filled before it is handed over, and the template takes shared ownership of it, so
// the caller has nothing to keep alive.
engine::Template CodeTemplate(const std::string& file, engine::ObjectData root) {
  auto data = std::make_shared<engine::TemplateData>();
  data->file = file;
  data->root = std::move(root);
  return engine::Template(file, std::move(data));
}

engine::ObjectData Node(const std::string& name, const std::vector<std::string>& components,
                        std::vector<engine::ObjectData> children) {
  engine::ObjectData node;
  node.name = name;
  // The path holds just this node's own name, even for a child: Rider gets /Rider, not
  // /Character/Rider.
  node.path = "/" + name;
  for (const std::string& type : components) {
    engine::ComponentData component;
    // Components are looked up by name in the registry, so the string has to match the registered
    // type name.
    component.type = engine::Registry::Get().Find(type);
    component.enabled = false;  // the characters stand still in these tests
    node.components.push_back(component);
  }
  node.children = std::move(children);
  return node;
}

GameplayScene::GameplayScene() {
  // These are static and would carry over from one test to the next in the same process. The game
  // manager starts up at the end of this constructor, so they are reset first.
  SaveDataManager::CurrentLevel = 0;
  SaveDataManager::SelectedCharacterIndex = -1;
  SaveDataManager::TutorialCurrentStep = 0;
  canvas = Object("Canvas");
  BuildHud();
  BuildTutorial();
  StartGameManager();
}

std::vector<CutSceneController*> GameplayScene::AddCutScenes() {
  engine::SceneObject* root = Object("CutScenes");
  auto* manager = root->AddComponent<CutSceneManager>();
  std::vector<CutSceneController*> scenes;
  for (const char* name : {"StartUp", "Complete", "Failed"}) {
    engine::SceneObject* scene = Object(name, root, false);
    // The manager keeps the scene objects while the caller gets their controllers, both in the
    // same order, so one index fits both lists.
    scenes.push_back(scene->AddComponent<CutSceneController>());
    manager->AllCutScenes.emplace_back(scene);
  }
  game->cutSceneManager = manager;
  return scenes;
}

engine::SceneObject* GameplayScene::Object(const std::string& name, engine::SceneObject* parent,
                                           bool active) {
  engine::SceneObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  // The active state is settled before the caller adds any component, which is how a component can
  // be kept from starting until its fields are set.
  o->SetActive(active);
  return o;
}

engine::SceneObject* GameplayScene::Control(const std::string& name, bool hold) {
  engine::SceneObject* o = Object(name, canvas);
  o->AddComponent<engine::Button>();
  if (hold) o->AddComponent<engine::EventTrigger>();
  return o;
}

engine::Text* GameplayScene::Label(const std::string& name, engine::SceneObject* parent) {
  return Object(name, parent ? parent : canvas)->AddComponent<engine::Text>();
}

void GameplayScene::Frames(int n, float frameSeconds) {
  for (int i = 0; i < n; ++i) world.Step(frameSeconds);
}

void GameplayScene::BuildHud() {
  hud = Object("HUD", nullptr, false)->AddComponent<UiManager>();
  GamePlay& play = hud->gamePlay;
  play.GamePlaypanel = Object("GamePlay", canvas, false);
  play.FadePanel = Object("Fade", canvas, false);
  play.SkipCutSceneButton = Object("Skip", canvas, false);
  play.PathOnButton = Control("PathOn");
  play.PathOffButton = Control("PathOff");
  // Guidance starts off, so just the switch that turns it on is visible.
  play.PathOffButton->SetActive(false);
  play.PlayerWalkButton = Control("Walk", true);
  play.PlayerRunButton = Control("Run", true);
  play.textCurrentLevel = Label("LevelLabel");
  play.textCash = Label("CashLabel");

  LevelComplete& complete = hud->levelComplete;
  complete.panel = Object("LevelComplete", canvas, false);
  complete.CashCollectionControll =
      Object("CashGroup", complete.panel.get(), false)->AddComponent<CashCollectionControll>();
  complete.textCash = Label("Reward", complete.panel.get());
  complete.NextButton = Control("Next");
  complete.HomeButton = Control("Home");
  for (engine::SceneObject* button : {complete.NextButton.get(), complete.HomeButton.get()}) {
    Object("Label", button);
    Object("Hand", button, false);
  }
  hud->levelFailed.panel = Object("LevelFailed", canvas, false);
  hud->LevelDescriptionPanel = Object("Description", canvas, false);
  hud->LevelDescriptionText = Label("DescriptionText");
  hud->CutSceneStoryPanel = Object("StoryPanel", canvas, false);
  hud->CutSceneStoryText = Label("StoryText", hud->CutSceneStoryPanel.get());
  // TypeText goes on the same object as the label it types into.
  hud->CutSceneStoryText->gameObject().AddComponent<TypeText>();
}

void GameplayScene::BuildTutorial() {
  engine::SceneObject* o = Object("Tutorial", nullptr, false);
  tutorial = o->AddComponent<TutorialGamePlay>();
  tutorial->gameSettings = &settings;
  tutorial->TutorialPanel = Object("TutorialPanel", canvas, false);
  tutorial->TutorialTriggers = Object("TutorialTriggers", nullptr, false);
  tutorial->PauseButton = Control("Pause");
  // These are the HUD's own controls, not copies, so BuildHud must have run, and a change made
  // through either side is seen by both.
  tutorial->PlayerWalkButton = hud->gamePlay.PlayerWalkButton;
  tutorial->PlayerRunButton = hud->gamePlay.PlayerRunButton;
  tutorial->PathOnButton = hud->gamePlay.PathOnButton;
  tutorial->PathOffButton = hud->gamePlay.PathOffButton;
  tutorial->JumpButton = Control("Jump", true);
  tutorial->AttackButton = Control("Attack", true);
  tutorial->SettingsButton = Control("Settings");
  tutorial->JoysticMovePanel = Object("JoystickArea", canvas);
  tutorial->JoysticMovePanel->AddComponent<engine::Joystick>();
  tutorial->CameraMovePanel = Object("CameraArea", canvas);
  tutorial->StepsDescriptionPanel = Object("Steps", canvas, false);
  tutorial->StepsDescriptionText = Label("StepsText", tutorial->StepsDescriptionPanel.get());
  tutorial->StepsInstruciton = {"welcome", "path", "run", "jump", "attack"};
  // Activation comes last, once the fields above are set, because it lets the start-up run.
  o->SetActive(true);
}

void GameplayScene::StartGameManager() {
  camera = Object("MainCamera");
  camera->AddComponent<engine::Camera>();
  level.levelPreb = CodeTemplate("test/level.json", Node("Level"));
  level.LevelDescription = "Ride to the meadow";

  engine::SceneObject* o = Object("GameManager", nullptr, false);
  game = o->AddComponent<GameManager>();
  game->gameSettings = &settings;
  game->uiManager = hud;
  game->tutorialGamePlay = tutorial;
  game->MainPlayerCamera = camera;
  // There is a single level, so the index 0 set in the constructor is the only one that fits the
  // table.
  game->LevelManager = {&level};
  // Rider first, then horse, the same child order as in the character template of the authoring
  // content.
  game->AllPlayers = {CodeTemplate("test/character.json",
                                   Node("Character", {},
                                        {Node("Rider", {"AnimalController", "PlayerController"}),
                                         Node("Horse", {"AnimalController"})}))};
  o->SetActive(true);
}

}  // namespace test
