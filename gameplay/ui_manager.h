#pragma once
// The gameplay HUD: references to every panel, button, label and camera rig the
// gameplay code switches, grouped by screen, plus the cash counter and the target
// counter. Scene-object members are switched with their active flag.
#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Camera;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class CashCollectionControll;

using ObjectRef = engine::Ref<engine::SceneObject>;

// The play screen.
struct GamePlay {
  ObjectRef GamePlaypanel, SettingsPanel, FadePanel, DangerPanel, confetti;
  ObjectRef cashTargetPositon;
  engine::Ref<engine::Text> textCurrentLevel, textNextLevel, textCash;
  engine::Ref<engine::Slider> levelBar;
  ObjectRef Joystick, PlayerWalkButton, PlayerRunButton, PlayerJumpButton;
  ObjectRef PathOnButton, PathOffButton, PlayButton, MountButton;
  engine::Ref<engine::Button> DismountButton;
  ObjectRef PickButton, LaserButton, RideButton, HandButton, FlyButton, DoorOpenButton;
  ObjectRef SkipCutSceneButton, RockPathButton;
};

struct LevelPaused {
  ObjectRef PausedPanel;
};

struct LevelComplete {
  ObjectRef panel;
  engine::Ref<::CashCollectionControll> CashCollectionControll;
  engine::Ref<engine::Text> textCash;
  ObjectRef NextButton, HomeButton, LeaderBoardLevelCompletedButton;
};

struct LevelFailed {
  ObjectRef panel;
};

class UiManager : public engine::Component {
 public:
  ObjectRef Environment;
  engine::Ref<engine::Image> healthBar;
  engine::Ref<engine::Camera> CMBrain;
  ObjectRef ThirdPersonMain;
  GamePlay gamePlay;
  LevelPaused levelPaused;
  LevelComplete levelComplete;
  LevelFailed levelFailed;
  ObjectRef LevelDescriptionPanel;
  engine::Ref<engine::Text> LevelDescriptionText;
  ObjectRef RespawnPanel;
  ObjectRef RespawnGiveUpButton;
  engine::Ref<engine::Toggle> music, sound, vibration;
  ObjectRef CutSceneStoryPanel;
  engine::Ref<engine::Text> CutSceneStoryText;
  ObjectRef PromptMessage;
  ObjectRef RateUsPanel;

  void Start() override { Initilize(); }

  // Adds to the stored cash and shows the new total, as a whole number.
  void AddCashUpdate(float value);
  void UpdateCashCountTxt(engine::Vec3 cashposition, int Price);
  // One more target reached; a full bar shows the confetti and the complete screen.
  void TargetCounter();
  engine::Routine GameComplete(float delay);
  engine::Routine GameOver(float delay);

 private:
  void Initilize();
  void ShowCash();
};
