#pragma once
// The gameplay scene's controller: builds the current level and the selected
// character at creation, and offers the operations the levels, the HUD and the cut
// scenes call. Reached through Instance.
#include <map>
#include <string>
#include <vector>

#include "economy/cash_hud.h"
#include "economy/collectable_host.h"
#include "engine/base/math.h"
#include "engine/reflect/template.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "leaderboard/leader_board_host.h"

namespace engine {
class AnimalController;
class Light;
}  // namespace engine
class AudioManager;
class AutoAdController;
class CutSceneManager;
class GameSettings;
class LeaderBoard;
class LevelManager;
class TutorialGamePlay;
class UiManager;

class GameManager : public engine::Component,
                    public CashHud,
                    public CollectableHost,
                    public LeaderBoardHost {
 public:
  static inline engine::Ref<GameManager> Instance;

  engine::Ref<engine::Light> DirectionalLight;
  engine::Ref<GameSettings> gameSettings;
  bool IsPathEnable = false;
  engine::Ref<LeaderBoard> leaderBoard;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<UiManager> uiManager;
  engine::Ref<CutSceneManager> cutSceneManager;
  engine::Ref<TutorialGamePlay> tutorialGamePlay;
  std::vector<engine::Ref<::LevelManager>> LevelManager;
  std::vector<engine::Template> AllPlayers;
  int totalTarget = 0;
  int achiveTarget = 0;
  engine::Ref<engine::AnimalController> ActivePlayer;
  engine::Ref<engine::AnimalController> ActiveHorse;
  int RespawnState = 0;
  bool IsPlayerDead = false;
  engine::Ref<engine::SceneObject> CurrentInstantiatedLevel;
  engine::Vec3 RespawnPoint{0.0f};
  engine::Ref<engine::SceneObject> MainPlayerCamera;
  engine::Ref<AutoAdController> autoAdController;

  // The store page, privacy policy and developer page (settings, authored).
  std::string StorePageLink;
  std::string PrivacyPolicyLink;
  std::string MoreGamesLink;

  // Stored properties.
  int currentLevel() const;
  void set_currentLevel(int value);
  int chestPercentage() const;
  void set_chestPercentage(int value);
  int offlineReward() const;
  void set_offlineReward(int value);
  int PowerPlayer() const;
  void set_PowerPlayer(int value);

  void Awake() override;
  void Start() override;

  // The level's cash counter, through the HUD.
  void UpdateCashCountTxt(engine::Vec3 from, int price) override;
  void AddCashUpdate(float value) override;
  engine::Ref<engine::SceneObject> cashTarget() override;

  // The race leaderboard's view of the scene.
  LeaderBoard* SceneLeaderBoard() override;
  const GameSettings& LeaderBoardSettings() override;
  engine::SceneObject& LeaderBoardButton() override;

  // Start-up and spawning.
  void SpawnPlayer(int index);
  engine::Routine SpawnAfterDestroy();
  void ShowFadePanel(bool IsShow);

  // Commands and rewards.
  void ButtonsClicked(std::string argu);
  static bool KnowsCommand(const std::string& argu);
  void GiveRewards(std::string reward, bool IsItemPurchased);
  void OpenLink(std::string url);
  void SetMusic();
  void SetSound();
  void SetVibration();
  void PlaySound(std::string name);
  void PlayVibration() override;
  void RestartAnimation(std::string value);
  void ShowLeaderBoardDuringGamePlay(bool IsShow);
  void ShowLeaderBoardAtLevelComplete(bool IsShow);

  // Level outcome and the rider's death.
  engine::Routine LevelComplete(float Waite) override;
  engine::Routine LevelFailed(float Waite);
  void LevelCompleteBtn();
  // The cash a win pays on the level-complete screen.
  int LevelReward() const;
  void PlayerHealthSliderChange();

  // Prompt banner, guidance path, cut scenes.
  engine::Routine ShowPrompt(std::string message, bool IsShowORHidePermanent, bool IsShowAndHide,
                             float delay) override;
  engine::Routine FindTargetPath(float delay) override;
  engine::Routine ShowCutScene(int index, float delay) override;
  bool IsCutSceneEnableAtLevelComplete() const override;

 private:
  using CommandTable = std::map<std::string, void (*)(GameManager&, const std::string&)>;
  static const CommandTable& Commands();

  void Initilize();
  static engine::AnimalController* ControllerOfChild(engine::SceneObject& character, int child);
  void DestroyCharacter();
  void SetHorseSitting(bool sitting);
  engine::Routine PlayerDeath();

  // The instance SpawnPlayer made, replaced whole by the next spawn.
  engine::Ref<engine::SceneObject> spawnedCharacter_;
};
