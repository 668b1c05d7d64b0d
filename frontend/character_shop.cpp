// The character shop: one character on show at a time, browsed, bought with stored
// cash and selected; the face strip highlights the one on show.
#include <filesystem>

#include "core/save_data_manager.h"
#include "engine/anim/animal_controller.h"
#include "engine/base/log.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/character.h"
#include "frontend/main_menue_manager.h"
#include "frontend/ui_manager_main_menue.h"

namespace {
constexpr float kScaleInSeconds = 0.4f;
// Shared by the opening highlight and CurrentCharacter, so a face is equally large at start-up and
// after browsing.
constexpr float kFaceLarge = 1.1f;

void Show(const MainMenueManager::ObjectRef& object, bool shown) {
  object->SetActive(shown);
}
void ShowLabel(const engine::Ref<engine::Text>& label, bool shown) {
  label->gameObject().SetActive(shown);
}

// Hands back the controller at the copy's root rather than the object, because the menu keeps that
// reference and Remove later reaches the whole object through it.
engine::AnimalController* Place(const engine::Template& model, const engine::SceneObject& at) {
  const engine::Transform& spot = at.transform();
  engine::SceneObject* instance = engine::Instantiate(model, spot.position(), spot.rotation());
  return &instance->RequiredComponent<engine::AnimalController>(
      "(a shop model) needs an AnimalController at its root");
}

// The scale is zeroed first so the tween has the full way from 0 to 1 to grow; without it the
// model would stand at its own size from the start.
void ScaleIn(engine::AnimalController& model) {
  model.transform().SetLocalScale(engine::Vec3(0.0f));
  engine::Tweens::Scale(model.transform(), engine::Vec3(1.0f), kScaleInSeconds);
}

// Destroys the whole model, not just its controller, and skips a reference that points to nothing.
// The reference itself is not cleared here; Browse overwrites it through ShowModels.
void Remove(engine::Ref<engine::AnimalController>& model) {
  if (model) model->gameObject().world().Destroy(&model->gameObject());
}
}  // namespace

// The one bounds check for the shop's list: an empty list makes even Entry(0) throw instead of
// reading past the end.
const Character& MainMenueManager::Entry(size_t index) const {
  if (index >= AllCharactersInfo.size())
    throw engine::MissingReference("AllCharactersInfo entry " + std::to_string(index));
  return *AllCharactersInfo[index];
}

// A negative CharacterIndex turns into a huge size_t in the cast, so Entry's single upper check
// rejects it too.
const Character& MainMenueManager::OnShow() const {
  return Entry(static_cast<size_t>(CharacterIndex));
}

// Every look-up also leaves the character's ID in CharacterID.
bool MainMenueManager::OnShowOwned() const {
  return SaveDataManager::CharacterBoughtStatus(OnShow().ID);
}

// Logs the first character's purchase flag, then its content file's name without folder or
// extension: "shop/bay.asset" would log "bay".
void MainMenueManager::LogFirstCharacter() {
  const Character& first = Entry(0);
  engine::Log::Info(SaveDataManager::CharacterBoughtStatus(first.ID) ? "True" : "False");
  engine::Log::Info(std::filesystem::path(first.contentPath()).stem().string());
}

void MainMenueManager::ShowFeatures(const Character& character) {
  UIManagerMainMenue& ui = *uIManagerMainMenue;
  ui.Feature1->SetValue(character.Feature1);
  ui.Feature2->SetValue(character.Feature2);
  ui.Feature3->SetValue(character.Feature3);
}

// Overwrites both references without destroying what they held, so a pair already on show must go
// through Remove first, as Browse does.
void MainMenueManager::ShowModels(const Character& character) {
  ActiveCharacter = Place(character.CharacterPrefab, *HorsePos);
  ActivePlayer = Place(character.PlayerPrefab, *CharacterPos);
  ScaleIn(*ActiveCharacter);
  ScaleIn(*ActivePlayer);
}

// The bars and texts come from entry 0 but the models from CharacterIndex, so the index must still
// be 0 here for them to match. The purchase flag must already be settled, since it decides between
// the price with its buy button and the next button.
void MainMenueManager::FirstDisplay() {
  UIManagerMainMenue& ui = *uIManagerMainMenue;
  const Character& first = Entry(0);
  ShowFeatures(first);
  ui.CharacterPriceText->SetText(std::to_string(first.CharacterPrice));
  ui.CharacterNameText->SetText(first.CharacterName);
  ShowModels(OnShow());
  Show(ui.PreviousCharacterButton, false);
  const bool owned = SaveDataManager::CharacterBoughtStatus(first.ID);
  ShowLabel(ui.CharacterPriceText, !owned);
  Show(ui.NextCharacterSelectionButton, owned);
  Show(ui.BuyCharacterButton, !owned);
}

// One step forward (+1) or back (-1), stopping at either end with that end's button
// hidden.
void MainMenueManager::Browse(int step) {
  UIManagerMainMenue& ui = *uIManagerMainMenue;
  Remove(ActiveCharacter);
  Remove(ActivePlayer);
  // With three characters last is 2: stepping forward from 1 lands on 2 and hides the forward
  // button, and a further step would give 3 and be set back to 2.
  const int last = static_cast<int>(AllCharactersInfo.size()) - 1;
  CharacterIndex += step;
  if (step > 0) {
    if (CharacterIndex >= last) {
      CharacterIndex = last;
      Show(ui.NextCharacterButton, false);
    }
    // Undoes the hiding done at the first character; the backward branch does the same for the
    // other button.
    Show(ui.PreviousCharacterButton, true);
  } else {
    if (CharacterIndex <= 0) {
      CharacterIndex = 0;
      Show(ui.PreviousCharacterButton, false);
    }
    Show(ui.NextCharacterButton, true);
  }
  const Character& character = OnShow();
  ShowFeatures(character);
  // Initialize stores -1 as the selection, which equals no position, so the label reads SELECT
  // until a choice is stored.
  SetSelectLabel(CharacterIndex == SaveDataManager::SelectedCharacterIndex ? "SELECTED" : "SELECT");
  ui.CharacterNameText->SetText(character.CharacterName);
  ShowModels(character);
  // Also needed for the gate: its ownership look-up moves CharacterID to the character now on
  // show, which NextOfCharacterSelection compares.
  ShowOwnership(character);
  CurrentCharacter(CharacterIndex);
}

// Ownership is looked up for the character on show, while the price comes from the argument, so
// callers must pass the character at CharacterIndex.
void MainMenueManager::ShowOwnership(const Character& character) {
  UIManagerMainMenue& ui = *uIManagerMainMenue;
  const bool owned = OnShowOwned();
  engine::Log::Info(owned ? "character Unlocked" : "character Locked");
  if (!owned) ui.CharacterPriceText->SetText(std::to_string(character.CharacterPrice));
  Show(ui.CharacterPriceBG, !owned);
  ShowLabel(ui.CharacterPriceText, !owned);
  Show(ui.NextCharacterSelectionButton, owned);
  Show(ui.BuyCharacterButton, !owned);
}

// Buying does not select; the buy button is hidden for owned characters.
void MainMenueManager::BuyCharacter() {
  UIManagerMainMenue& ui = *uIManagerMainMenue;
  const Character& character = OnShow();
  // Cash equal to the price is enough: 100 in hand buys a character costing 100 and leaves 0.
  if (SaveDataManager::totalCash() >= static_cast<float>(character.CharacterPrice)) {
    {
      // The price is paid exactly when the character is owned.
      SaveDataManager::Transaction purchase;
      // The payment and the purchase flag share the transaction's scope, which closes before the
      // buttons change. AddCash also rewrites the cash label.
      AddCash(-character.CharacterPrice);
      SaveDataManager::BuyCharacter(true, character.ID);
    }
    ShowLabel(ui.CharacterPriceText, false);
    Show(ui.NextCharacterSelectionButton, true);
    Show(ui.BuyCharacterButton, false);
    Show(ui.CharacterPriceBG, false);
    Prompt("CHARACTER UNLOCKED", 0.5f);
  } else {
    Show(ui.NotEnoughPanel, true);
    Prompt("CASH NOT ENOUGH", 0);
  }
}

// Stores the position in the list, not the ID. A locked character leaves the earlier selection as
// it was.
void MainMenueManager::SelectCharacter() {
  if (OnShowOwned()) {
    engine::Log::Info("character Selected");
    SaveDataManager::SelectedCharacterIndex = CharacterIndex;
    SetSelectLabel("SELECTED");
    Prompt("CHARACTER SELECTED", 0);
  } else {
    engine::Log::Info("character Locked");
    SetSelectLabel("SELECT");
    Prompt("CHARACTER LOCKED", 0);
  }
}

// CharacterID holds the ID of the character on show, looked up by every display,
// purchase and selection.
bool MainMenueManager::NextOfCharacterSelection() {
  // Compares a position with an ID, which works only while each ID equals its place in the list.
  // With 0 selected and character 2 on show, 0 differs from 2 and the step is refused; browsing
  // back to 0 lets it through. The false result also makes ButtonsClicked skip the click feedback.
  if (SaveDataManager::SelectedCharacterIndex != SaveDataManager::CharacterID) {
    Prompt("FIRST SELECT CHARACTER", 0);
    return false;
  }
  Show(uIManagerMainMenue->LevelManagerPanel, true);
  Show(uIManagerMainMenue->CharacterSelectionPanel, false);
  return true;
}

void MainMenueManager::SetSelectLabel(const char* text) {
  engine::SceneObject& button = *uIManagerMainMenue->SelectButton;
  // The label is found by position, so reordering the button's children in content breaks this
  // look-up.
  engine::Transform* label = button.transform().GetChild(1);
  if (!label) throw engine::MissingReference(button.Path() + " child 1 (its label)");
  label->gameObject()
      .RequiredComponent<engine::Text>("(the select label) needs a Text")
      .SetText(text);
}

// Pairs faces with characters by position, and a strip longer than the list makes Entry throw. It
// appends to AllCharacterFaces without clearing it, so a second call would list every face twice.
void MainMenueManager::AssignAllAnimalFaces() {
  const engine::Transform& strip = CharactersFacesParent->transform();
  for (int i = 0; i < strip.childCount(); ++i) {
    engine::SceneObject& face = strip.GetChild(i)->gameObject();
    AllCharacterFaces.emplace_back(&face);
    face.RequiredComponent<engine::Image>("(a character face) needs an Image")
        .SetSprite(Entry(static_cast<size_t>(i)).CharacterFace);
  }
  // The shop opens on the first character, so its face starts enlarged; an empty strip has nothing
  // to enlarge.
  if (!AllCharacterFaces.empty())
    engine::Tweens::Scale(AllCharacterFaces[0]->transform(), engine::Vec3(kFaceLarge), 0.2f);
}

// The highlighted face gets both tweens; the later one wins each frame.
void MainMenueManager::CurrentCharacter(int index) {
  // Shrinks all faces because the previously highlighted one is not remembered.
  for (const ObjectRef& face : AllCharacterFaces)
    engine::Tweens::Scale(face->transform(), engine::Vec3(1.0f), 0.1f);
  // A strip may hold fewer faces than there are characters.
  if (index >= 0 && index < static_cast<int>(AllCharacterFaces.size()))
    engine::Tweens::Scale(AllCharacterFaces[index]->transform(), engine::Vec3(kFaceLarge), 0.2f);
}
