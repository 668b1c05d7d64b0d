#pragma once
// The main menu's holder of panels, buttons, labels, sliders and toggles. Scene-object
// members are switched with their active flag.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

class UIManagerMainMenue : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef MainMenuePanel, SettingsPanel, CharacterSelectionPanel, LevelManagerPanel;
  ObjectRef NotEnoughPanel, RateUsPanel, LoadingPanel;
  // The feature bars of the character on show.
  engine::Ref<engine::Slider> Feature1, Feature2, Feature3;
  ObjectRef CharacterPriceBG;
  engine::Ref<engine::Text> CharacterPriceText, CharacterNameText;
  ObjectRef CharacterSelectionBottomFaces;
  ObjectRef BuyCharacterButton, NextCharacterSelectionButton;
  ObjectRef NextCharacterButton, PreviousCharacterButton;
  // Its child 1 carries the "SELECT" / "SELECTED" label.
  ObjectRef SelectButton;
  engine::Ref<engine::Toggle> music, sound, vibration;
  // The menu's prompt banner; its child 1 carries the message.
  ObjectRef PromptMessage;
  engine::Ref<engine::Text> TotalCashText;

  void Start() override { Initilize(); }
  // Shows the stored settings on the toggles.
  void Initilize();
};
