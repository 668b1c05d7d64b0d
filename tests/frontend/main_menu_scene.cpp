/*
 * Builds a working main menu from code, so that tests can drive the controller without content
 * files. The constructor resets the shared save state and creates panels, shop, loading screen,
 * tutorial and maps in that order, because later steps hang their objects on earlier ones.
 * StartMenu then wires everything into a new controller and activates it, and Frames moves time
 * on. The small readers at the end find labels, locks and gestures by child index, so they depend
 * on the order in which the builders add children.
 */
#include "main_menu_scene.h"

#include "../gameplay/gameplay_scene.h"
#include "core/save_data_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace test {

// The save values are static and outlive a test, so they are reset before anything is built.
// BuildPanels must run first because the other builders use its panels, and BuildMaps needs the
// face strip made by BuildShop.
MainMenuScene::MainMenuScene(int characterCount, int levelCount) {
  SaveDataManager::CurrentLevel = 0;
  SaveDataManager::SelectedCharacterIndex = -1;
  SaveDataManager::TutorialCurrentStep = 0;
  SaveDataManager::CharacterID = 0;
  SaveDataManager::IsTutorialStarted = false;
  canvas = Object("Canvas");
  BuildPanels();
  BuildShop();
  BuildLoading();
  BuildTutorial();
  BuildMaps(characterCount, levelCount);
}

MainMenuScene::~MainMenuScene() {
  // Instance is static, so it is cleared here, before the world and the controller in it are
  // destroyed with the members.
  MainMenueManager::Instance.Reset();
}

void MainMenuScene::BuildPanels() {
  engine::SceneObject* holder = Object("UI", canvas);
  ui = holder->AddComponent<UIManagerMainMenue>();
  ui->MainMenuePanel = Object("MainMenuePanel", canvas);
  // Pairs the address of each field with an object name, so one loop creates and stores all six
  // panels, each inactive. The first entry spells out std::pair so that the list's element type
  // can be deduced.
  for (auto [field, name] : {std::pair{&ui->SettingsPanel, "SettingsPanel"},
                             {&ui->CharacterSelectionPanel, "CharacterSelectionPanel"},
                             {&ui->LevelManagerPanel, "LevelManagerPanel"},
                             {&ui->NotEnoughPanel, "NotEnoughPanel"},
                             {&ui->RateUsPanel, "RateUsPanel"},
                             {&ui->LoadingPanel, "LoadingPanel"}})
    *field = Object(name, canvas, false);
  ui->music = Object("Music", canvas)->AddComponent<engine::Toggle>();
  ui->sound = Object("Sound", canvas)->AddComponent<engine::Toggle>();
  ui->vibration = Object("Vibration", canvas)->AddComponent<engine::Toggle>();
  ui->TotalCashText = Label("TotalCash");
  engine::SceneObject* banner = Object("Prompt", canvas, false);
  // Added first so that the message lands at child 1, where PromptText reads it.
  Object("Background", banner);
  Label("Message", banner);
  banner->transform().SetPosition({0, -500, 0});
  ui->PromptMessage = banner;
}

void MainMenuScene::BuildShop() {
  engine::SceneObject* shop = ui->CharacterSelectionPanel.get();
  ui->Feature1 = Object("Feature1", shop)->AddComponent<engine::Slider>();
  ui->Feature2 = Object("Feature2", shop)->AddComponent<engine::Slider>();
  ui->Feature3 = Object("Feature3", shop)->AddComponent<engine::Slider>();
  ui->CharacterPriceBG = Object("PriceBG", shop);
  ui->CharacterPriceText = Label("Price", shop);
  ui->CharacterNameText = Label("Name", shop);
  ui->BuyCharacterButton = Control("Buy", shop);
  ui->NextCharacterSelectionButton = Control("NextOfSelection", shop);
  ui->NextCharacterButton = Control("NextCharacter", shop);
  ui->PreviousCharacterButton = Control("PreviousCharacter", shop);
  ui->SelectButton = Control("Select", shop);
  // Becomes child 1, since Control has already put the hand at child 0.
  Label("Label", ui->SelectButton.get())->SetText("SELECT");
  ui->CharacterSelectionBottomFaces = faces = Object("Faces", shop);
}

void MainMenuScene::BuildLoading() {
  engine::SceneObject* screen = ui->LoadingPanel.get();
  // Created inactive so that the controller gets its fields before it is activated at the end. The
  // panel above stays inactive, so the controller isn't active in the hierarchy until that panel
  // is shown.
  loading = Object("Loading", screen, false)->AddComponent<LoadingController>();
  // Stops the controller from loading a scene by itself.
  loading->IsSceneLoader = false;
  loading->CirlceLoadingPanel = Object("Circle", screen);
  loading->BarLoadingPanel = Object("Bar", screen);
  loading->LoadingSlider =
      Object("Fill", loading->BarLoadingPanel.get())->AddComponent<engine::Image>();
  loading->LoadingPercentageText = Label("Percent", loading->BarLoadingPanel.get());
  loading->gameObject().SetActive(true);
}

// Its own start-up waits for the first frame, after the controller has set up the menu.
void MainMenuScene::BuildTutorial() {
  tutorial = Object("Tutorial", canvas)->AddComponent<TutorialMainMenu>();
  // The same settings object that StartMenu gives the menu controller, so both see one set of
  // values.
  tutorial->gameSettings = &settings;
  tutorial->BackButtonCharacterSelection =
      Control("BackFromShop", ui->CharacterSelectionPanel.get());
  tutorial->BackButtonLevelManager = Control("BackFromMap", ui->LevelManagerPanel.get());
}

void MainMenuScene::BuildMaps(int characterCount, int levelCount) {
  levels = Object("Levels", ui->LevelManagerPanel.get());
  for (int i = 0; i < levelCount; ++i) {
    engine::SceneObject* button = Object("Level" + std::to_string(i), levels);
    button->AddComponent<engine::Button>();
    // Placeholder text that differs from any level name, so a test can tell whether the menu
    // replaced it.
    Label("Number", button)->SetText("authored");
    Object("Lock", button);
    // Child 2 here, after the number and the lock, while a shop control has its hand at child 0.
    Object("Hand", button, false);
  }
  for (int i = 0; i < characterCount; ++i) {
    auto character = std::make_unique<Character>();
    character->SetContentPath("characters/Rider" + std::to_string(i) + ".json");
    character->CharacterName = "Rider " + std::to_string(i);
    // The ID equals the position in the list, and a face is added at the same index below. Prices
    // rise by 100: index 0 costs 100 and index 1 costs 200.
    character->ID = i;
    character->CharacterPrice = 100 * (i + 1);
    character->Feature1 = 0.1f * static_cast<float>(i + 1);
    character->CharacterPrefab =
        CodeTemplate("templates/horse.json", Node("Horse", {"AnimalController"}));
    character->PlayerPrefab =
        CodeTemplate("templates/rider.json", Node("Rider", {"AnimalController"}));
    characters.push_back(std::move(character));
    Object("Face" + std::to_string(i), faces)->AddComponent<engine::Image>();
  }
}

// Call this after a test has stored its progress or altered the scene, because the controller
// reads both as it starts. The root stays inactive until every field is set; activating it earlier
// would run the set-up on empty references.
void MainMenuScene::StartMenu() {
  engine::SceneObject* root = Object("MainMenueManager", nullptr, false);
  menu = root->AddComponent<MainMenueManager>();
  menu->gameSettings = &settings;
  menu->uIManagerMainMenue = ui;
  menu->loadingController = loading;
  menu->tutorialMainMenu = tutorial;
  // Passes plain pointers; the characters member keeps ownership and is declared before the world,
  // so the assets are destroyed after it.
  for (auto& character : characters) menu->AllCharactersInfo.emplace_back(character.get());
  menu->LevelsParent = levels;
  menu->CharactersFacesParent = faces;
  menu->HorsePos = Object("HorsePos");
  menu->HorsePos->transform().SetPosition({2, 0, 5});
  menu->CharacterPos = Object("CharacterPos");
  menu->StorePageLink = "https://example.com/store";
  menu->PrivacyPolicyLink = "https://example.com/privacy";
  menu->MoreGamesLink = "https://example.com/games";
  root->SetActive(true);
}

void MainMenuScene::Frames(int n) {
  // A fixed step, so 60 frames are one second of game time however fast the test runs.
  for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
}

engine::SceneObject* MainMenuScene::Object(const std::string& name, engine::SceneObject* parent,
                                           bool active) {
  // Without a parent the object becomes a root of the world.
  engine::SceneObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  o->SetActive(active);
  return o;
}

engine::SceneObject* MainMenuScene::Control(const std::string& name, engine::SceneObject* parent) {
  // Falls back to the canvas, so a control is never a root object.
  engine::SceneObject* o = Object(name, parent ? parent : canvas);
  o->AddComponent<engine::Button>();
  Object("Hand", o, false);
  return o;
}

engine::Text* MainMenuScene::Label(const std::string& name, engine::SceneObject* parent) {
  // Has the same canvas fallback, but returns the text component rather than its object.
  return Object(name, parent ? parent : canvas)->AddComponent<engine::Text>();
}

std::string MainMenuScene::SelectLabel() const {
  return ui->SelectButton->transform().GetChild(1)->gameObject().GetComponent<engine::Text>()->text;
}

std::string MainMenuScene::PromptText() const {
  return ui->PromptMessage->transform()
      .GetChild(1)
      ->gameObject()
      .GetComponent<engine::Text>()
      ->text;
}

bool MainMenuScene::Locked(const engine::SceneObject& control) {
  // Locked means that the Button component is disabled; the object itself may still be active. The
  // control must have a Button, as the pointer isn't checked.
  return !control.GetComponent<engine::Button>()->enabled();
}

// Pass 2 as gestureChild for a level button; the default of 0 fits objects made by Control.
bool MainMenuScene::Pointed(const engine::SceneObject& control, int gestureChild) {
  return control.transform().GetChild(gestureChild)->gameObject().activeSelf();
}

// Takes the zero-based creation index, which must be below the level count given to the
// constructor.
engine::SceneObject& MainMenuScene::LevelButton(int level) const {
  return levels->transform().GetChild(level)->gameObject();
}

}  // namespace test
