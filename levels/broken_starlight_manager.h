#pragma once
// The Broken Starlight level's script. The rider starts on foot and follows the path
// to the magic stick; with the stick the path leads to the unicorn caught in a net.
// Holding the laser button near the net fills the trap meter (the HUD health bar,
// 0..100 from 50) and a full meter breaks the net so the unicorn can be ridden away;
// working the net by hand drains it, and an empty meter tightens the net and loses
// the unicorn.
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

class BrokenStarlightManager : public engine::Component {
 public:
  static inline engine::Ref<BrokenStarlightManager> Instance;

  bool IsitemPicked = false;
  bool IsinRange = false;
  bool IsinCheck = false;
  engine::Ref<engine::SceneObject> RidingOption;
  engine::Ref<engine::SceneObject> laserButtonObj;
  engine::Ref<engine::SceneObject> HandButtonObj;
  engine::Ref<engine::SceneObject> NetObject;
  engine::Ref<engine::SceneObject> ShakeObjectNet;
  engine::Ref<engine::SceneObject> ActionTriggers;
  engine::Ref<engine::SceneObject> Waypoint;
  engine::Ref<engine::SceneObject> PlayerPos;
  engine::Ref<engine::SceneObject> HorsePos;
  engine::Ref<engine::SceneObject> DestinationTarget;
  engine::Ref<engine::SceneObject> MagicStick;
  engine::Ref<engine::Image> healthBar;
  float decreaseRate = 5;
  float currentHealth = 0;
  engine::Ref<engine::SceneObject> DangerImg;
  float blinkTimer = 0;
  bool blinkState = false;
  engine::RoutineHandle laserCoroutine;
  engine::Ref<engine::AudioSource> HandWorkSound;
  engine::Ref<engine::AudioSource> LaserSound;
  engine::Ref<engine::AudioSource> NetExplosionSound;
  engine::Ref<engine::AudioSource> StickPickSound;
  engine::Ref<engine::AudioSource> StickDropSound;

  void Awake() override;
  void Start() override;

  void SetPlayerSpawnPosition();
  // Hides the riding option: the trapped unicorn is not to be mounted before the net
  // bursts, which shows it again.
  void CloseMount();
  void Picking(bool Picking);
  void itemPicked(bool Picked);
  void inRange(bool Range);
  void IsCheck(bool Check);
  void ActionButtonControl();
  void HandButtonControl();
  void LaserButtonDown();
  void LaserButtonUp();
  void HandButtonDown();
  void HandButtonUp();
  void ShakeObject();
  void itemDropForce(engine::Ref<engine::SceneObject> item);
  void SoundOn(engine::Ref<engine::AudioSource> audioSource);

 private:
  friend void RegisterBrokenStarlightTypes();

  void HookHud();
  void SetPath();
  void PlayText();
  void PathonHand();
  void PathoffHand();
  void LevelComplete();
  void AIOn();
  void LevelSoundOff();
  engine::Routine IncreaseHealth();
  engine::Routine DecreaseHealth();
  // One frame of the meter: moves it by `change`, clamped to 0..100, and shows it.
  void MoveMeter(float change);
  void BlinkDanger(float frameTime);
  void TurnRiderToHorse();
  // Both releases: the running meter routine ends, the rider stops working the net
  // and the level falls quiet.
  void StopMeter();
  void ShowLaserButton(bool show);
  // Hides `button` for the zones, running `release` when a finger still held it.
  void HideHoldButton(engine::SceneObject& button, void (BrokenStarlightManager::*release)());
};
