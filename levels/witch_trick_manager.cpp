#include "levels/witch_trick_manager.h"

#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/joystick.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/level_steps.h"

namespace {
using level_steps::Hud;

constexpr float kFadeToInside = 1.0f;
constexpr float kInsideToChoice = 2.0f;

// The path to the house stays in view to its far end.
void SetPathLens() {
  if (auto* rig = Hud().ThirdPersonMain->GetComponent<engine::CameraRig>())
    rig->lens.farClipPlane = 300;
}

engine::Animator& AnimatorOf(const engine::SceneObject& object) {
  return object.RequiredComponent<engine::Animator>("Animator");
}

engine::SceneObject& Rider() {
  return GameManager::Instance->ActivePlayer->gameObject();
}
}  // namespace

void WitchTrickManager::Start() {
  level_steps::SchedulePlacement(*this);
  level_steps::OnClick(*this, *Hud().gamePlay.PlayButton, [this] { PlayText(); });
  level_steps::OnClick(*this, *Hud().gamePlay.DoorOpenButton, [this] { DoorOpen(); });
  SetPathLens();
  Hud().Environment->SetActive(false);
  InRoomCamera->SetActive(false);
  Canvas->SetActive(false);
  LevelObjects->SetActive(false);
}

// The rider walks: the horse stays hidden, and the rider's trigger box and tag are what
// the zones at the door, in the house and below the path react to.
void WitchTrickManager::SetPlayerSpawnPosition() {
  if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
  GameManager& game = *GameManager::Instance;
  game.ActiveHorse->gameObject().SetActive(false);
  level_steps::MakeTriggerBody(game.ActivePlayer->gameObject(), "Player");
}

void WitchTrickManager::PlayText() {
  level_steps::Prompt(*this, "The path winds to the witch's doorstep keep going!", 2);
}

void WitchTrickManager::DoorBtn(bool Set) {
  Hud().gamePlay.DoorOpenButton->SetActive(Set);
}

void WitchTrickManager::DoorOpen() {
  AnimatorOf(*DoorAnimation).SetEnabled(true);
  DoorCollider->SetActive(false);
  LevelObjects->SetActive(true);
  Hud().gamePlay.DoorOpenButton->SetActive(false);
}

void WitchTrickManager::InRoomCollide() {
  StartRoutine(FadeOff());
}

// Behind the fade the rider is taken out of the world for a second, put down in the
// room and left there two more seconds before the choice; the play screen and the
// joystick stay off, as from here on the player only chooses.
engine::Routine WitchTrickManager::FadeOff() {
  GamePlay& play = Hud().gamePlay;
  play.GamePlaypanel->SetActive(false);
  Rider().SetActive(false);
  auto& stick = play.Joystick->RequiredComponent<engine::Joystick>("Joystick");
  stick.SetEnabled(false);
  stick.ResetToRest();
  play.FadePanel->SetActive(true);
  Witch1->SetActive(false);
  Witch2->SetActive(true);
  InRoomCamera->SetActive(true);
  co_await engine::Wait::Seconds(kFadeToInside);

  engine::AnimalController& rider = *GameManager::Instance->ActivePlayer;
  rider.SetPosition(InRoomPosition->transform().position());
  rider.SetRotation(InRoomPosition->transform().rotation());
  rider.gameObject().SetActive(true);
  co_await engine::Wait::Seconds(kInsideToChoice);

  Hud().gamePlay.FadePanel->SetActive(false);
  Canvas->SetActive(true);
}

void WitchTrickManager::CloseChoice() {
  Canvas->SetActive(false);
  Apple->SetActive(false);
}

void WitchTrickManager::LevelComplete() {
  CloseChoice();
  AnimatorOf(*Witch2).SetEnabled(true);
  level_steps::EndLevel(*this, level_steps::Outcome::Complete, 0);
  GameManager::Instance->PlaySound("Button");
}

// The trick: the witch takes the rider's way of moving, and the rider is left crying.
void WitchTrickManager::LevelFail() {
  CloseChoice();
  engine::Animator& witch = AnimatorOf(*Witch2);
  engine::Animator& rider = AnimatorOf(Rider());
  witch.SetController(rider.controllerRef());
  witch.SetEnabled(true);
  rider.SetController(CryingAnimation);
  level_steps::EndLevel(*this, level_steps::Outcome::Failed, 0);
  GameManager::Instance->PlaySound("Button");
}

// Off the path there is no way back: the failed panel comes up at once, without the
// failed cut scene and its sounds.
void WitchTrickManager::FallLevelFailed() {
  Hud().levelFailed.panel->SetActive(true);
  Rider().SetActive(false);
}
