/*
 * Runs the stream crossing from placement to its outcome. Start schedules the placement, sets the
 * lens and hooks the HUD buttons. The respawn position is kept both here and in GameManager:
 * placement seeds GameManager's copy with the start mark, and RegisterCube later writes both. The
 * bridge, the win and the fall are routines, so they can wait between steps. A fall does not end
 * the level by itself: it leads to the respawn panel, and SpawnPlayerGiveUp then ends the level as
 * failed.
 */
#include "levels/shimmering_stream.h"

#include "engine/anim/animal_controller.h"
#include "engine/base/log.h"
#include "engine/base/vector_text.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/level_steps.h"
#include "levels/rock_explosion.h"

namespace {
using level_steps::Hud;

constexpr float kBridgeDelay = 0.5f;
constexpr float kBridgeLength = 550.0f;
constexpr float kBridgeGrowth = 2.0f;
constexpr float kBlueRockLinger = 0.5f;
constexpr float kRespawnOfferDelay = 3.0f;

// The rider on foot, far off across the water.
void SetStreamLens() {
  if (auto* rig = Hud().ThirdPersonMain->GetComponent<engine::CameraRig>()) {
    rig->lens.farClipPlane = 350;
    rig->lens.fieldOfView = 60;
  }
}

// The horse stays behind unseen: its body goes from sight, and its colliders and rigid
// body from the physics, so nothing bumps into, stands on or pushes a horse that is
// not there to see.
void HideHorse(engine::SceneObject& horse) {
  if (engine::Transform* body = horse.transform().GetChild(0)) body->gameObject().SetActive(false);
  // The search includes inactive objects, because the body switched off just above may itself
  // carry colliders.
  for (engine::Collider* collider : horse.GetComponentsInChildren<engine::Collider>(true))
    collider->SetEnabled(false);
  if (auto* rigidbody = horse.GetComponent<engine::Rigidbody>()) rigidbody->SetEnabled(false);
}
}  // namespace

void ShimmeringStream::Awake() {
  // Set in Awake so that CreatePath can find the running script before Start has run.
  Instance = this;
}

void ShimmeringStream::Start() {
  level_steps::SchedulePlacement(*this);
  SetStreamLens();
  Hud().Environment->SetActive(false);
  Hud().gamePlay.RockPathButton->SetActive(true);
  level_steps::OnClick(*this, *Hud().gamePlay.PlayButton, [this] { PlayText(); });
  level_steps::OnClick(*this, *Hud().RespawnGiveUpButton, [this] { SpawnPlayerGiveUp(); });
  level_steps::OnClick(*this, *Hud().gamePlay.PlayerJumpButton, [this] { JumpButtonFn(); });
}

// The rider crosses alone: the horse stays hidden, and the rider's trigger box and tag
// are what the breaking rocks react to.
void ShimmeringStream::SetPlayerSpawnPosition() {
  // On false nothing below runs: the horse stays visible and no respawn point is seeded.
  if (!level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos)) return;
  GameManager& game = *GameManager::Instance;
  HideHorse(game.ActiveHorse->gameObject());
  level_steps::MakeTriggerBody(game.ActivePlayer->gameObject(), "Player");
  // A fall before the first registered rock thus leads back to the start mark.
  game.RespawnPoint = PlayerPos->transform().position();
}

void ShimmeringStream::PlayText() {
  level_steps::Prompt(*this, "Cross alone using only the blue rocks leave the unicorn behind!", 2);
}

// Returns null when the button has no child, so both callers test the result.
engine::SceneObject* ShimmeringStream::JumpHint() const {
  engine::Transform* hint = Hud().gamePlay.PlayerJumpButton->transform().GetChild(0);
  return hint ? &hint->gameObject() : nullptr;
}

// The hint has one showing per play, however often its zone is entered.
void ShimmeringStream::JumpText() {
  if (Prompshow) return;
  if (engine::SceneObject* hint = JumpHint()) hint->SetActive(true);
  // Set even when no hint was found, and not cleared here, so later calls return at once.
  Prompshow = true;
}

void ShimmeringStream::JumpButtonFn() {
  engine::SceneObject* hint = JumpHint();
  if (hint && hint->activeSelf()) hint->SetActive(false);
}

// The cube is remembered even when it is null or has no collider, but the respawn point moves only
// with a collider. After a rock without one, lastCollidedCube names that rock while respawnPoint
// still holds the centre of the rock before it.
void ShimmeringStream::RegisterCube(engine::Ref<engine::SceneObject> cube) {
  lastCollidedCube = cube;
  auto* collider = cube ? cube->GetComponent<engine::Collider>() : nullptr;
  if (!collider) return;
  respawnPoint = collider->bounds().center;
  GameManager::Instance->RespawnPoint = respawnPoint;
  engine::Log::Info("Respawn Point Set to: " + engine::VectorText(respawnPoint) + " from " +
                    cube->name());
}

void ShimmeringStream::CreatePath() {
  // Goes through Instance, so the routine belongs to the running level script; with none running
  // the command does nothing.
  if (Instance) Instance->StartRoutine(Instance->Bridge());
}

// Counted from the call, the bridge appears at 0.5 s and finishes growing at 2.5 s. The breaking
// rocks then go, and the blue rocks are destroyed at 3 s, so the old footing outlasts the growth
// of the new one.
engine::Routine ShimmeringStream::Bridge() {
  co_await engine::Wait::Seconds(kBridgeDelay);
  Path->SetActive(true);
  // The tween may finish after the script is gone; the Ref lets the callback notice that, where a
  // bare `this` would dangle.
  engine::Ref<ShimmeringStream> self(this);
  engine::Tweens::ScaleY(Path->transform(), kBridgeLength, kBridgeGrowth).OnComplete([self] {
    if (self) self->DestroyAllRocks();
  });
}

void ShimmeringStream::DestroyAllRocks() {
  // Empty entries are skipped, and a rock without a RockExplosion stays in place with a warning
  // instead of stopping the rest.
  for (const auto& rock : DestructionRock) {
    if (!rock) continue;
    if (auto* explosion = rock->GetComponent<RockExplosion>())
      explosion->RockBreak();
    else
      engine::Log::Warning("RockExplosion script not found on " + rock->name());
  }
  for (const auto& rock : BlueRock)
    if (rock) gameObject().world().Destroy(rock.get(), kBlueRockLinger);
}

void ShimmeringStream::LevelComplete() {
  StartRoutine(Win());
}

engine::Routine ShimmeringStream::Win() {
  VirtualCamera->lookAt = &GameManager::Instance->ActivePlayer->gameObject();
  // One frame passes with the camera's new target set before the level ends.
  co_await engine::Wait::Frame();
  level_steps::EndLevel(*this, level_steps::Outcome::Complete, 0);
}

void ShimmeringStream::LevelFail() {
  StartRoutine(Fall());
}

// The rider lies dead at the failed point, seen from the fall's camera, until the
// respawn offer comes up.
engine::Routine ShimmeringStream::Fall() {
  engine::AnimalController& rider = *GameManager::Instance->ActivePlayer;
  rider.transform().SetPosition(LevelFailedPoint->transform().position());
  rider.transform().SetRotation(LevelFailedPoint->transform().rotation());
  // The rider is moved first, so that the death plays at the failed point and not where the rider
  // fell.
  rider.ActivateState(engine::AnimalState::Death);
  FailedVirtualCamera->follow = &rider.gameObject();
  FailedVirtualCamera->lookAt = &rider.gameObject();
  // Start switched the environment off for the crossing; the fall's view has it back.
  Hud().Environment->SetActive(true);
  co_await engine::Wait::Seconds(kRespawnOfferDelay);
  Hud().RespawnPanel->SetActive(true);
}

void ShimmeringStream::SpawnPlayerGiveUp() {
  Hud().RespawnPanel->SetActive(false);
  level_steps::EndLevel(*this, level_steps::Outcome::Failed, 0);
}
