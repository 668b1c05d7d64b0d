/*
 * Describes the menu's components to the engine so that content can name them, fill their fields
 * and call their methods by text. Each builder chain names one type, then lists its fields and
 * after them its operations. Required and Link take no field name: they apply to the field just
 * before them, so moving a line can shift the rule to another field. The quoted names are what
 * content uses and must stay letter for letter, odd spellings included, while a C++ member can be
 * renamed freely behind them.
 */
#include "frontend/register_frontend_types.h"

#include "core/game_settings.h"
#include "economy/cash_collection_controll.h"
#include "engine/anim/animal_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frontend/character.h"
#include "frontend/event_relays.h"
#include "frontend/loading_controller.h"
#include "frontend/main_menue_manager.h"
#include "frontend/offline_reward.h"
#include "frontend/tutorial_main_menu.h"
#include "frontend/ui_manager_main_menue.h"

namespace {
using engine::TypeBuilder;

// No field in this group is Required, so content may leave any event or reference of these relays
// unset without a load fault.
void RegisterEventRelays() {
  // InvokeCustomEvent is an operation, so one authored event can set off another through this
  // component.
  TypeBuilder<CustomActions>("CustomActions")
      .Field("DelayTime", &CustomActions::DelayTime)
      .Field("OnCustomEvent", &CustomActions::OnCustomEvent)
      .Op("InvokeCustomEvent", &CustomActions::InvokeCustomEvent);
  // Has an operation but no fields, so there is nothing to author on it.
  TypeBuilder<DebuggerObj>("DebuggerObj").Op("Print", &DebuggerObj::Print);
  // Only fields, no operations: content fills in the events but cannot call this component. The
  // same holds for SceneActions.
  TypeBuilder<LifeCycleActions>("LifeCycleActions")
      .Field("OnStartEvent", &LifeCycleActions::OnStartEvent)
      .Field("OnAwakeEvent", &LifeCycleActions::OnAwakeEvent)
      .Field("OnEnableEvent", &LifeCycleActions::OnEnableEvent)
      .Field("OnDisableEvent", &LifeCycleActions::OnDisableEvent)
      .Field("ShowLifeCycleEvents", &LifeCycleActions::ShowLifeCycleEvents);
  TypeBuilder<SceneActions>("SceneActions")
      .Field("OnLevelLoaded", &SceneActions::OnLevelLoaded)
      .Field("OnLevelUnloaded", &SceneActions::OnLevelUnloaded);
  // The two destroy operations can be targets of authored events, including this component's own
  // trigger events.
  TypeBuilder<ColliderActions>("ColliderActions")
      .Field("ObservedTag", &ColliderActions::ObservedTag)
      .Field("OnTriggerEnterEvent", &ColliderActions::OnTriggerEnterEvent)
      .Field("OnTriggerExitEvent", &ColliderActions::OnTriggerExitEvent)
      .Field("OnTriggerStayEvent", &ColliderActions::OnTriggerStayEvent)
      .Field("Player", &ColliderActions::Player)
      .Field("Player2D", &ColliderActions::Player2D)
      .Field("ShowCallBackEvents", &ColliderActions::ShowCallBackEvents)
      .Field("TagIndex", &ColliderActions::TagIndex)
      .Op("DestroyPlayer", &ColliderActions::DestroyPlayer)
      .Op("Destroy2DPlayer", &ColliderActions::Destroy2DPlayer);
  // SceneIndexField, unlike Field, marks the number as a scene's index. LoadingController's
  // SceneIndex is registered the same way; a new field that holds a scene index belongs with them.
  TypeBuilder<SceneChange>("SceneChange")
      .SceneIndexField("SceneBuildIndex", &SceneChange::SceneBuildIndex)
      .Field("mode", &SceneChange::mode)
      .Op("LoadScene", &SceneChange::LoadScene)
      .Op("UnloadScene", &SceneChange::UnloadScene);
}

// Covers the character record, the holder of the menu's widgets and the controller that uses both.
void RegisterShopAndMenu() {
  // CheckCharacterModels looks up the two prefab fields by these same strings, so a rename has to
  // be made in both places. ID is not Required; the list check counts a missing one as 0.
  // CharacterFace is a property: its value goes through SetFacePath instead of straight into a
  // member.
  TypeBuilder<Character>("Character")
      .Field("CharacterName", &Character::CharacterName)
      .Field("ID", &Character::ID)
      .Field("CharacterPrefab", &Character::CharacterPrefab)
      .Required()
      .Field("PlayerPrefab", &Character::PlayerPrefab)
      .Required()
      .Field("CharacterPrice", &Character::CharacterPrice)
      .Property("CharacterFace", &Character::facePath, &Character::SetFacePath)
      .Field("Feature1", &Character::Feature1)
      .Field("Feature2", &Character::Feature2)
      .Field("Feature3", &Character::Feature3);
  using Ui = UIManagerMainMenue;
  // Every field is Required because the controller uses these widgets without testing them first.
  // CheckMenuControls repeats the names of the five shop buttons and PromptMessage as strings, so
  // they must change together with these.
  TypeBuilder<Ui>("UIManagerMainMenue")
      .Field("MainMenuePanel", &Ui::MainMenuePanel)
      .Required()
      .Field("SettingsPanel", &Ui::SettingsPanel)
      .Required()
      .Field("CharacterSelectionPanel", &Ui::CharacterSelectionPanel)
      .Required()
      .Field("LevelManagerPanel", &Ui::LevelManagerPanel)
      .Required()
      .Field("NotEnoughPanel", &Ui::NotEnoughPanel)
      .Required()
      .Field("RateUsPanel", &Ui::RateUsPanel)
      .Required()
      .Field("LoadingPanel", &Ui::LoadingPanel)
      .Required()
      .Field("Feature1", &Ui::Feature1)
      .Required()
      .Field("Feature2", &Ui::Feature2)
      .Required()
      .Field("Feature3", &Ui::Feature3)
      .Required()
      .Field("CharacterPriceBG", &Ui::CharacterPriceBG)
      .Required()
      .Field("CharacterPriceText", &Ui::CharacterPriceText)
      .Required()
      .Field("CharacterNameText", &Ui::CharacterNameText)
      .Required()
      .Field("CharacterSelectionBottomFaces", &Ui::CharacterSelectionBottomFaces)
      .Required()
      .Field("BuyCharacterButton", &Ui::BuyCharacterButton)
      .Required()
      .Field("NextCharacterSelectionButton", &Ui::NextCharacterSelectionButton)
      .Required()
      .Field("NextCharacterButton", &Ui::NextCharacterButton)
      .Required()
      .Field("PreviousCharacterButton", &Ui::PreviousCharacterButton)
      .Required()
      .Field("SelectButton", &Ui::SelectButton)
      .Required()
      .Field("music", &Ui::music)
      .Required()
      .Field("sound", &Ui::sound)
      .Required()
      .Field("vibration", &Ui::vibration)
      .Required()
      .Field("PromptMessage", &Ui::PromptMessage)
      .Required()
      .Field("TotalCashText", &Ui::TotalCashText)
      .Required()
      .Op("Initilize", &Ui::Initilize);
  using Menu = MainMenueManager;
  // The models on show and the lists of level buttons and faces may be left out of content, but
  // LevelsParent and CharactersFacesParent, whose children are those buttons and faces, may not.
  // AllCharactersInfo must stay Required, since CheckCharacterList passes over an unset list and
  // leaves that fault to this rule. Among the operations, ButtonsClicked takes the command string
  // of a menu button; GiveRewards and ShowPrompt are not listed, so content cannot call them
  // directly.
  TypeBuilder<Menu>("MainMenueManager")
      .Field("gameSettings", &Menu::gameSettings)
      .Required()
      .Field("uIManagerMainMenue", &Menu::uIManagerMainMenue)
      .Required()
      .Field("loadingController", &Menu::loadingController)
      .Required()
      .Field("tutorialMainMenu", &Menu::tutorialMainMenu)
      .Required()
      .Field("AllCharactersInfo", &Menu::AllCharactersInfo)
      .Required()
      .Field("ActiveCharacter", &Menu::ActiveCharacter)
      .Field("ActivePlayer", &Menu::ActivePlayer)
      .Field("AllLevelButtons", &Menu::AllLevelButtons)
      .Field("LevelsParent", &Menu::LevelsParent)
      .Required()
      .Field("AllCharacterFaces", &Menu::AllCharacterFaces)
      .Field("CharactersFacesParent", &Menu::CharactersFacesParent)
      .Required()
      .Field("HorsePos", &Menu::HorsePos)
      .Required()
      .Field("CharacterPos", &Menu::CharacterPos)
      .Required()
      .Field("CharacterIndex", &Menu::CharacterIndex)
      .Field("StorePageLink", &Menu::StorePageLink)
      .Link()
      .Field("PrivacyPolicyLink", &Menu::PrivacyPolicyLink)
      .Link()
      .Field("MoreGamesLink", &Menu::MoreGamesLink)
      .Link()
      .Op("ButtonsClicked", &Menu::ButtonsClicked)
      .Op("AddCash", &Menu::AddCash)
      .Op("OpenLink", &Menu::OpenLink)
      .Op("PlaySound", &Menu::PlaySound)
      .Op("PlayVibration", &Menu::PlayVibration)
      .Op("SetMusic", &Menu::SetMusic)
      .Op("SetSound", &Menu::SetSound)
      .Op("SetVibration", &Menu::SetVibration)
      .Op("CurrentCharacter", &Menu::CurrentCharacter)
      .Op("LevelClicked", &Menu::LevelClicked);
}

// In these three types the panels, texts and other references are Required, while switches, times
// and the scene index may be left out.
void RegisterLoadingTutorialReward() {
  // Both loading panels are Required, whatever IsCircleLoadingEnable says. There are no
  // operations: the menu starts FakeLoad from code.
  TypeBuilder<LoadingController>("LoadingController")
      .Field("IsCircleLoadingEnable", &LoadingController::IsCircleLoadingEnable)
      .Field("IsSceneLoader", &LoadingController::IsSceneLoader)
      .Field("CirlceLoadingPanel", &LoadingController::CirlceLoadingPanel)
      .Required()
      .Field("BarLoadingPanel", &LoadingController::BarLoadingPanel)
      .Required()
      .Field("WaiteToLoadScene", &LoadingController::WaiteToLoadScene)
      .SceneIndexField("SceneIndex", &LoadingController::SceneIndex)
      .Field("LoadingSlider", &LoadingController::LoadingSlider)
      .Required()
      .Field("LoadingPercentageText", &LoadingController::LoadingPercentageText)
      .Required();
  // Content moves the tutorial on by calling ActivateStep with a step number. Only the two back
  // buttons are referenced here, because the steps reach the other controls through the menu.
  TypeBuilder<TutorialMainMenu>("TutorialMainMenu")
      .Field("gameSettings", &TutorialMainMenu::gameSettings)
      .Required()
      .Field("BackButtonCharacterSelection", &TutorialMainMenu::BackButtonCharacterSelection)
      .Required()
      .Field("BackButtonLevelManager", &TutorialMainMenu::BackButtonLevelManager)
      .Required()
      .Op("ActivateStep", &TutorialMainMenu::ActivateStep)
      .Op("DeActivateHandGestor", &TutorialMainMenu::DeActivateHandGestor)
      .Op("TutorialCompeltedForTesting", &TutorialMainMenu::TutorialCompeltedForTesting)
      .Op("AllLevelsCompeltedForTesting", &TutorialMainMenu::AllLevelsCompeltedForTesting);
  // Content that leaves delay out keeps the member's default of 0.5. The name openMenuPanel is
  // also the text that CollectOfflineReward hands to Invoke, so the two must stay equal.
  TypeBuilder<OfflineReward>("OfflineReward")
      .Field("panel", &OfflineReward::panel)
      .Required()
      .Field("panelMenu", &OfflineReward::panelMenu)
      .Required()
      .Field("textCash", &OfflineReward::textCash)
      .Required()
      .Field("cashCollectionControll", &OfflineReward::cashCollectionControll)
      .Required()
      .Field("delay", &OfflineReward::delay)
      .Op("CollectOfflineReward", &OfflineReward::CollectOfflineReward)
      .Op("openMenuPanel", &OfflineReward::openMenuPanel);
}
}  // namespace

// Has to run before content that names these types is loaded. A new group of types takes effect
// only once it is called from here.
void RegisterFrontendTypes() {
  RegisterEventRelays();
  RegisterShopAndMenu();
  RegisterLoadingTutorialReward();
}
