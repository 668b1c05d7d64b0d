#pragma once
// The main menu's controller, reached through Instance. When it is created it sets up
// the whole menu: the first-start rate command, the first character granted, the
// character shop's first display, the cash label, the level map, the music and the
// faces. Every menu button sends a command string to ButtonsClicked.
#include <map>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AnimalController;
}
class Character;
class GameSettings;
class LoadingController;
class TutorialMainMenu;
class UIManagerMainMenue;

// The cash label's number: a whole amount without decimals, any other with at most
// seven significant digits.
std::string GeneralNumber(float value);

class MainMenueManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  static inline engine::Ref<MainMenueManager> Instance;

  engine::Ref<GameSettings> gameSettings;
  engine::Ref<UIManagerMainMenue> uIManagerMainMenue;
  engine::Ref<LoadingController> loadingController;
  engine::Ref<TutorialMainMenu> tutorialMainMenu;
  // The purchasable characters in shop order; each one's ID is its position.
  std::vector<engine::Ref<Character>> AllCharactersInfo;
  engine::Ref<engine::AnimalController> ActiveCharacter;  // the horse on show
  engine::Ref<engine::AnimalController> ActivePlayer;     // the rider on show
  std::vector<ObjectRef> AllLevelButtons;
  ObjectRef LevelsParent;
  std::vector<ObjectRef> AllCharacterFaces;
  ObjectRef CharactersFacesParent;
  ObjectRef HorsePos;
  ObjectRef CharacterPos;
  int CharacterIndex = 0;

  // The store page, privacy policy and developer page (settings, authored).
  std::string StorePageLink;
  std::string PrivacyPolicyLink;
  std::string MoreGamesLink;

  void Awake() override;

  void Initialize();
  void ButtonsClicked(std::string argu);
  static bool KnowsCommand(const std::string& argu);
  void GiveRewards(std::string reward, bool IsItemPurchased);
  void AddCash(int value);
  void OpenLink(std::string url);
  // The menu's prompt banner: the label is not emptied first, and the show-and-hide
  // banner slides away 2 s after it shows. Unstarted.
  engine::Routine ShowPrompt(std::string message, bool IsShowORHidePermanent, bool IsShowAndHide,
                             float delay);
  void PlaySound(std::string name);
  void PlayVibration();
  void SetMusic();
  void SetSound();
  void SetVibration();

  // The character shop.
  void AssignAllAnimalFaces();
  void CurrentCharacter(int index);
  // The level map.
  void AssignLevels();
  void LevelClicked(int levelNo);

 private:
  using CommandTable = std::map<std::string, bool (*)(MainMenueManager&)>;
  static const CommandTable& Commands();

  void Prompt(const char* message, float delay);
  void ShowCash();
  void LoadingDone(bool done);
  // The shop's steps.
  const Character& Entry(size_t index) const;
  const Character& OnShow() const;
  void LogFirstCharacter();
  bool OnShowOwned() const;
  void FirstDisplay();
  void ShowModels(const Character& character);
  void ShowFeatures(const Character& character);
  void Browse(int step);
  void ShowOwnership(const Character& character);
  void BuyCharacter();
  void SelectCharacter();
  // False when the selected character is not the one on show (the refusal).
  bool NextOfCharacterSelection();
  void SetSelectLabel(const char* text);
  // The level map's steps.
  void LayOutLevelButton(engine::SceneObject& button, int level);
};
