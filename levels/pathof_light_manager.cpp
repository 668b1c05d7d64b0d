/*
 * Drives the level from HUD clicks and calls to its public methods, with its progress held in two
 * flags, isMount and isChecked. MountChecked and CollideChecked each store one flag and then call
 * SetPath, which picks the guidance goal from both. Winning and losing each run a short coroutine
 * that freezes the horse on a mark, turns the joystick off, waits a frame, ends the level and
 * hides the path.
 */
#include "levels/pathof_light_manager.h"

#include "engine/anim/animal_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/level_steps.h"

namespace {
GamePlay& Hud() {
  return level_steps::Hud().gamePlay;
}
// Reads GameManager on each call instead of the Horse field, which SetPlayerSpawnPosition assigns
// later than Start's first SetPath.
engine::SceneObject& ActiveHorse() {
  return GameManager::Instance->ActiveHorse->gameObject();
}

// The control neither takes taps nor sends presses for this level.
void SwitchOff(engine::SceneObject& control) {
  control.RequiredComponent<engine::Button>("Button").interactable = false;
  // The trigger is optional, unlike the Button above, so a control without one is still switched
  // off.
  if (auto* trigger = control.GetComponent<engine::EventTrigger>()) trigger->SetEnabled(false);
}

// The horse stops dead at `mark`, its physics no longer moving it.
void FreezeHorseAt(engine::SceneObject& horse, engine::SceneObject& mark, bool gravity) {
  auto& body = horse.RequiredComponent<engine::Rigidbody>("Rigidbody");
  body.SetIsKinematic(true);
  // Passing true does not turn gravity on; it leaves the body's setting as it was. The win passes
  // false, the loss true.
  if (!gravity) body.SetUseGravity(false);
  horse.transform().SetPositionAndRotation(mark.transform().position(),
                                           mark.transform().rotation());
}
}  // namespace

void PathofLightManager::Start() {
  level_steps::SchedulePlacement(*this);
  isChecked = false;
  level_steps::OnClick(*this, *Hud().PathOnButton, [this] { SetPath(); });
  level_steps::OnClick(*this, *Hud().PlayButton, [this] { PlayText(); });
  level_steps::OnClick(*this, *Hud().MountButton, [this] { MountChecked(true); });
  engine::SceneObject& dismount = Hud().DismountButton->gameObject();
  level_steps::OnClick(*this, dismount, [this] { MountChecked(false); });
  dismount.SetActive(false);
  SwitchOff(*Hud().FlyButton);
  SwitchOff(*Hud().PlayerRunButton);
  SetPath();
}

void PathofLightManager::SetPlayerSpawnPosition() {
  // Until placement succeeds, Player and Horse keep their values and the active characters are not
  // dereferenced.
  if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
  GameManager& game = *GameManager::Instance;
  Player = &game.ActivePlayer->gameObject();
  Horse = &game.ActiveHorse->gameObject();
  level_steps::MakeTriggerBody(*Horse, "Animal");
}

void PathofLightManager::PlayText() {
  level_steps::Prompt(*this, "Follow the signs your unicorn is out there!", 2);
}

// Riding towards the glow the path leads to its start; otherwise to the horse, which
// leaves nothing to draw while the rider sits on it.
void PathofLightManager::SetPath() {
  // Only mounted and not yet checked gives LevelStartPath. Mounting sets (true, false) and leads
  // to the start; CollideChecked(true) makes it (true, true) and the goal returns to the horse, as
  // it does after dismounting.
  engine::SceneObject& goal = isMount && !isChecked ? *LevelStartPath : ActiveHorse();
  level_steps::AttachPathTo(*DestinationTarget, goal.transform());
}

void PathofLightManager::MountChecked(bool value) {
  isMount = value;
  if (value) level_steps::Prompt(*this, "Search the glowing trail to find your way!", 2);
  SetPath();
}

void PathofLightManager::CollideChecked(bool value) {
  isChecked = value;
  if (value) level_steps::Prompt(*this, "Trust the glow follow the path of light!", 0.5f);
  SetPath();
}

void PathofLightManager::LevelComplete() {
  StartRoutine(LevelWin());
}

engine::Routine PathofLightManager::LevelWin() {
  engine::SceneObject& horse = ActiveHorse();
  FreezeHorseAt(horse, *LevelCompletePoint, false);
  Hud().Joystick->SetActive(false);
  level_steps::WalkTo(
      level_steps::PartOf(horse.transform(), {0, 1}, "the horse's AI control object"), *Waypoint);
  co_await engine::Wait::Frame();
  level_steps::EndLevel(*this, level_steps::Outcome::Complete, 0);
  level_steps::HidePath();
}

void PathofLightManager::LevelFail() {
  StartRoutine(Lose());
}

// Keeps the order of LevelWin, but the horse stays on its mark instead of being sent to a
// waypoint.
engine::Routine PathofLightManager::Lose() {
  FreezeHorseAt(ActiveHorse(), *LevelFailedPoint, true);
  Hud().Joystick->SetActive(false);
  co_await engine::Wait::Frame();
  level_steps::EndLevel(*this, level_steps::Outcome::Failed, 0);
  level_steps::HidePath();
}
