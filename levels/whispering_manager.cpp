/*
 * Runs the search for the horse, the ride to the willow and both endings. Start hooks the play,
 * mount and dismount buttons, and mounting and dismounting switch the path off and on. Placement
 * fills Player and Horse, which the endings dereference, so it must have succeeded before either
 * flower or failure zone is reached. Both endings call EndLevel, start their routine and hide the
 * path. Each routine idles the horse under a holder, waits, then pins it there with HoldHorse.
 */
#include "levels/whispering_manager.h"

#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/level_steps.h"

namespace {
constexpr int kCaughtMode = 1;
constexpr int kCaughtAbility = 1;

GameManager& Game() {
  return *GameManager::Instance;
}

// Both outcomes hide a showing path with the same line.
void HidePathAtTheEnd() {
  if (!Game().IsPathEnable) return;
  engine::Log::Info("Level Complete oooooo");
  level_steps::HidePath();
}

engine::SceneObject& FailedPart(engine::SceneObject& set, int index) {
  return level_steps::PartOf(set.transform(), {index},
                             "FailedObjects child " + std::to_string(index));
}
}  // namespace

void WhisperingManager::Start() {
  level_steps::SchedulePlacement(*this);
  GamePlay& hud = level_steps::Hud().gamePlay;
  // Kept because LevelFailed later invokes this button's click itself.
  Dismount = hud.DismountButton;
  level_steps::OnClick(*this, *hud.PlayButton,
                       [this] { PromptText("Track the trail of stardust to the magic horse!"); });
  level_steps::OnClick(*this, *hud.MountButton, [this] { OnMount(); });
  level_steps::OnClick(*this, Dismount->gameObject(), [this] { OnDisMount(); });
}

// The path's end rides on the horse, and the horse carries a trigger box for the
// flower, the failure zone and the pickups; an extra solid box is added beside any
// box the horse already has.
void WhisperingManager::SetPlayerSpawnPosition() {
  if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
  engine::SceneObject& horse = Game().ActiveHorse->gameObject();
  level_steps::AttachPathTo(*DestinationTarget, horse.transform());
  Player = &Game().ActivePlayer->gameObject();
  Horse = &horse;
  horse.AddComponent<engine::BoxCollider>();
  // The box is looked up again instead of using the one just added. If the horse already had a
  // box, the lookup finds that earlier one and the new box stays solid; if it had none, the new
  // box itself becomes the trigger.
  horse.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  horse.SetTag("Animal");
}

void WhisperingManager::PromptText(std::string Text) {
  level_steps::Prompt(*this, Text, 2);
}

void WhisperingManager::OnMount() {
  PromptText("Seek shelter beneath the magical willow!");
  DestinationTarget->SetActive(false);
  Game().ButtonsClicked("PathOff");
}

void WhisperingManager::OnDisMount() {
  // Undoes OnMount. LevelFailed also gets here through the button, well after HidePathAtTheEnd has
  // run.
  DestinationTarget->SetActive(true);
  Game().ButtonsClicked("PathOn");
}

void WhisperingManager::CollideWithFlower() {
  level_steps::EndLevel(*this, level_steps::Outcome::Complete, 0);
  StartRoutine(LevelComplete());
  HidePathAtTheEnd();
}

void WhisperingManager::CollideWithFailed() {
  level_steps::EndLevel(*this, level_steps::Outcome::Failed, 0);
  StartRoutine(LevelFailed());
  HidePathAtTheEnd();
}

void WhisperingManager::HoldHorse(float yaw) {
  Horse->RequiredComponent<engine::Rigidbody>("Rigidbody").SetIsKinematic(true);
  Horse->RequiredComponent<engine::AnimalController>("AnimalController").SetEnabled(false);
  // Local zero is the holder's origin only because CalmHorseInto has already made the holder the
  // parent; called before it, this would move the horse elsewhere.
  Horse->transform().SetLocalPosition(engine::Vec3(0.0f));
  Horse->transform().SetLocalRotation(engine::Euler({0, yaw, 0}));
}

void WhisperingManager::CalmHorseInto(engine::SceneObject& holder) {
  // Idle is requested while the controller is still enabled; HoldHorse switches it off 0.3 s
  // later.
  Horse->RequiredComponent<engine::AnimalController>("AnimalController")
      .ActivateState(engine::AnimalState::Idle);
  Horse->transform().SetParent(&holder.transform());
}

// The horse is pinned at 0.3 s, the flower's animator starts at 1.3 s and the horse disappears at
// 6.3 s. As the flower's child, the horse follows any movement of the flower's own transform
// meanwhile.
engine::Routine WhisperingManager::LevelComplete() {
  CalmHorseInto(*Flower);
  co_await engine::Wait::Seconds(0.3f);
  HoldHorse(180);
  co_await engine::Wait::Seconds(1);
  Flower->RequiredComponent<engine::Animator>("Animator").SetEnabled(true);
  co_await engine::Wait::Seconds(5);
  Horse->SetActive(false);
}

// Child 0 goes at once, the horse is pinned at 0.3 s, child 1 appears at 1.8 s and the caught mode
// starts at 2 s. The dismount follows at 4 s and the rider's walk at 4.2 s.
engine::Routine WhisperingManager::LevelFailed() {
  FailedPart(*FailedObjects, 0).SetActive(false);
  CalmHorseInto(*FailedObjects);
  co_await engine::Wait::Seconds(0.3f);
  HoldHorse(145);
  co_await engine::Wait::Seconds(1.5f);
  FailedPart(*FailedObjects, 1).SetActive(true);
  co_await engine::Wait::Seconds(0.2f);
  Horse->RequiredComponent<engine::AnimalController>("AnimalController")
      .ActivateMode(kCaughtMode, kCaughtAbility);
  co_await engine::Wait::Seconds(2);
  // As if the player pressed it: the button's own action takes the rider off the horse,
  // and this script's OnDisMount brings the path back.
  Dismount->onClick.Invoke();
  // Gives the dismount a moment to get under way before the rider is sent walking.
  co_await engine::Wait::Seconds(0.2f);
  level_steps::WalkTo(
      level_steps::PartOf(Player->transform(), {2}, "the rider's AI control object"), *Waypoint);
  engine::Log::Info("Button Pressed");
}
