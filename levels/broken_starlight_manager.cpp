/*
 * Drives a level from placement to outcome through a few flags, two hold buttons and a single
 * timed meter. Start readies the meter and the HUD hooks, while the characters are placed later by
 * a delayed call that also finds and hides the riding option. Flags for the stick and the zones
 * decide which hold button shows, and pressing one starts a routine that moves the meter frame by
 * frame. Both routines share the handle laserCoroutine, so one runs at a time and either release
 * ends it. A full meter brings back the riding option, and the ride button then completes the
 * level; an empty meter fails it directly.
 */
#include "levels/broken_starlight_manager.h"

#include <algorithm>
#include <string>

#include "engine/anim/animal_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "levels/laser_emitter.h"
#include "levels/level_steps.h"

namespace {
constexpr float kBlinkPeriod = 0.2f;
// On the meter's 0..100 scale, not the bar's 0..1 fill.
constexpr float kDangerLevel = 25;
constexpr float kDropImpulse = 10;

GameManager& Game() {
  return *GameManager::Instance;
}
GamePlay& Hud() {
  return level_steps::Hud().gamePlay;
}
engine::Transform& HorseTransform() {
  return Game().ActiveHorse->gameObject().transform();
}
// A part of the HUD or the character the level needs; a missing one is reported as
// an authoring fault naming it.
engine::Transform& Part(engine::Transform* part, const std::string& what) {
  if (!part) throw engine::MissingReference(what);
  return *part;
}
// The horse's body (child 0) holds its AI control (child 1) and riding option (3).
engine::SceneObject& HorsePart(int index, const char* what) {
  engine::Transform& body = Part(HorseTransform().GetChild(0), "the horse's body");
  return Part(body.GetChild(index), what).gameObject();
}
engine::SceneObject& MeterPanel(engine::Image& bar) {
  return Part(bar.gameObject().transform().parent(), "the panel holding healthBar").gameObject();
}
engine::SceneObject& PathHint() {
  return Part(Hud().PathOnButton->transform().GetChild(0), "PathOnButton's hint (its first child)")
      .gameObject();
}

// Hooks press and release onto a hold button, giving it an event trigger if it has none.
void AddPointerEventListener(engine::Component& script, engine::SceneObject& target,
                             std::function<void()> press, std::function<void()> release) {
  if (!target.GetComponent<engine::EventTrigger>()) target.AddComponent<engine::EventTrigger>();
  level_steps::OnHold(script, target, std::move(press), std::move(release));
}
}  // namespace

void BrokenStarlightManager::Awake() {
  Instance = this;
}

void BrokenStarlightManager::Start() {
  IsitemPicked = false;
  // Placement runs 0.3 s later, so RidingOption is still unset when Start returns.
  level_steps::SchedulePlacement(*this);
  healthBar = level_steps::Hud().healthBar;
  MeterPanel(*healthBar).SetActive(true);
  // The number and the bar are set separately here and must agree: 50 of 100 is a fill of 0.5.
  currentHealth = 50;
  healthBar->SetFillAmount(0.5f);
  // Both buttons must be stored before HookHud, which dereferences them.
  laserButtonObj = Hud().LaserButton;
  HandButtonObj = Hud().HandButton;
  HookHud();
  // Without an event trigger the fly button has no presses to stop.
  if (auto* fly = Hud().FlyButton->GetComponent<engine::EventTrigger>()) fly->SetEnabled(false);
  DangerImg = Hud().DangerPanel;
  // With no stick picked yet this aims at the magic stick, so it does not need the horse, which
  // may not be placed at this point.
  SetPath();
}

void BrokenStarlightManager::HookHud() {
  AddPointerEventListener(
      *this, *laserButtonObj, [this] { LaserButtonDown(); }, [this] { LaserButtonUp(); });
  AddPointerEventListener(
      *this, *HandButtonObj, [this] { HandButtonDown(); }, [this] { HandButtonUp(); });
  level_steps::OnClick(*this, *Hud().RideButton, [this] { LevelComplete(); });
  level_steps::OnClick(*this, *Hud().PathOnButton, [this] { SetPath(); });
  level_steps::OnClick(*this, *Hud().PathOffButton, [this] { PathoffHand(); });
  level_steps::OnClick(*this, *Hud().PlayButton, [this] { PlayText(); });
}

void BrokenStarlightManager::SetPlayerSpawnPosition() {
  // While the rider is missing, RiderSpawned has already booked another call of this method, so
  // returning is enough.
  if (!level_steps::RiderSpawned(*this)) return;
  engine::Log::Info("Not Done");
  level_steps::PlaceCharacters(*this, *PlayerPos, *HorsePos);
  engine::Log::Info("Done");
  RidingOption = &HorsePart(3, "the horse's riding option");
  // The unicorn lies inside the net's cords, and its riding zone reaches past them: a
  // rider let on now would get off inside the net, where only the hand can reach.
  CloseMount();
}

void BrokenStarlightManager::CloseMount() {
  // The riding option is taken once the characters are placed.
  if (RidingOption) RidingOption->SetActive(false);
}

void BrokenStarlightManager::PlayText() {
  level_steps::Prompt(*this, "Find the glowing Magic Stick in the grass!");
  // Matches the prompt's default delay of 2 s, so the hint and the banner come up together.
  Invoke("PathonHand", 2);
}

// The hint on the path-on button is its first child.
void BrokenStarlightManager::PathonHand() {
  PathHint().SetActive(true);
}
void BrokenStarlightManager::PathoffHand() {
  PathHint().SetActive(false);
}

void BrokenStarlightManager::SetPath() {
  // The goal is the horse's position at the moment of the call; the path end does not follow it
  // afterwards.
  if (IsitemPicked) {
    level_steps::PointPathAt(*DestinationTarget, HorseTransform().position());
    DestinationTarget->transform().SetLocalRotation(engine::Identity());
  } else {
    level_steps::PointPathAt(*DestinationTarget, MagicStick->transform().position());
  }
}

void BrokenStarlightManager::Picking(bool Picking) {
  Hud().PickButton->SetActive(Picking);
}

void BrokenStarlightManager::itemPicked(bool Picked) {
  // The flag must change before SetPath, which reads it to choose the goal. With false the path
  // leads back to the stick and the prompt and sound are skipped.
  IsitemPicked = Picked;
  SetPath();
  if (!Picked) return;
  level_steps::Prompt(*this, "Find the Unicorn and break the magic trap!");
  Hud().PickButton->SetActive(false);
  SoundOn(StickDropSound);
}

// Zone flags are just stored; the buttons change when ActionButtonControl or HandButtonControl
// next runs, so set the flag before calling those.
void BrokenStarlightManager::inRange(bool Range) {
  IsinRange = Range;
}
void BrokenStarlightManager::IsCheck(bool Check) {
  IsinCheck = Check;
}

void BrokenStarlightManager::ShowLaserButton(bool show) {
  laserButtonObj->SetActive(show);
}

// A finger may still be on a hold button the zones hide, and a hidden button hears no
// lift: the hold ends as the button goes, so the meter stops with the rider out of its
// reach instead of running on under the button that takes its place.
void BrokenStarlightManager::HideHoldButton(engine::SceneObject& button,
                                            void (BrokenStarlightManager::*release)()) {
  // Read before the button is hidden, since hiding clears activeSelf. Both hold buttons share the
  // handle, so the handle alone cannot tell whose hold is running; the visible button can.
  const bool held = button.activeSelf() && laserCoroutine;
  button.SetActive(false);
  if (held) (this->*release)();
}

void BrokenStarlightManager::ActionButtonControl() {
  // In range, the laser button needs the stick and gives way to a visible hand button. Out of
  // range it goes, ending a hold in progress.
  if (IsinRange) {
    if (!IsitemPicked)
      HideHoldButton(*laserButtonObj, &BrokenStarlightManager::LaserButtonUp);
    else if (!HandButtonObj->activeSelf())
      ShowLaserButton(true);
  } else if (laserButtonObj->activeSelf()) {
    HideHoldButton(*laserButtonObj, &BrokenStarlightManager::LaserButtonUp);
  }
}

void BrokenStarlightManager::HandButtonControl() {
  if (IsinCheck) {
    // The laser hold has to end first: it frees the shared handle, without which a press on the
    // hand button would start no routine.
    HideHoldButton(*laserButtonObj, &BrokenStarlightManager::LaserButtonUp);
    HandButtonObj->SetActive(true);
    return;
  }
  HideHoldButton(*HandButtonObj, &BrokenStarlightManager::HandButtonUp);
  if (IsitemPicked && IsinRange) ShowLaserButton(true);
}

void BrokenStarlightManager::TurnRiderToHorse() {
  Game().ActivePlayer->gameObject().transform().LookAt(HorseTransform().position());
}

void BrokenStarlightManager::LaserButtonDown() {
  TurnRiderToHorse();
  if (LaserEmitter::instance) LaserEmitter::instance->LaserButtonDown();
  // A second press while a routine runs keeps the first one, so the meter never moves at double
  // speed.
  if (!laserCoroutine) laserCoroutine = StartRoutine(IncreaseHealth());
  SoundOn(LaserSound);
}

void BrokenStarlightManager::LaserButtonUp() {
  if (LaserEmitter::instance) LaserEmitter::instance->LaserButtonUp();
  StopMeter();
  LevelSoundOff();
}

void BrokenStarlightManager::HandButtonDown() {
  TurnRiderToHorse();
  if (!laserCoroutine) laserCoroutine = StartRoutine(DecreaseHealth());
  SoundOn(HandWorkSound);
}

void BrokenStarlightManager::HandButtonUp() {
  StopMeter();
  DangerImg->SetActive(false);
  LevelSoundOff();
}

void BrokenStarlightManager::StopMeter() {
  if (laserCoroutine) {
    StopRoutine(laserCoroutine);
    laserCoroutine = {};
  }
  Game().ActivePlayer->StopMode();
}

void BrokenStarlightManager::MoveMeter(float change) {
  // Clamping lands exactly on 0 or 100, which is what lets the routines test those ends with ==.
  // At rate 5 a 0.02 s frame moves 50 to 50.1 and the fill to 0.501.
  currentHealth = std::clamp(currentHealth + change, 0.0f, 100.0f);
  healthBar->SetFillAmount(currentHealth / 100);
}

engine::Routine BrokenStarlightManager::IncreaseHealth() {
  // A tap shorter than 0.3 s is stopped here and leaves the meter unchanged.
  co_await engine::Wait::Seconds(0.3f);
  engine::Log::Info("Laser started");
  while (currentHealth < 100) {
    // The same rate serves both directions. At 5 per second, filling from 50 takes about 10 s of
    // holding.
    MoveMeter(decreaseRate * engine::Time::deltaTime());
    if (currentHealth == 100) {
      engine::Log::Info("Complete");
      ShowLaserButton(false);
      ActionTriggers->SetActive(false);
      Hud().PickButton->SetActive(false);
      // Stops this routine once the current step is over, so the net still breaks.
      LaserButtonUp();
      MeterPanel(*healthBar).SetActive(false);
      NetObject->SetActive(true);
      level_steps::Prompt(*this, "Approach the Unicorn and begin your magical ride!");
      RidingOption->SetActive(true);
      break;
    }
    co_await engine::Wait::Frame();
  }
  // Reached also when the meter was already full and the loop never ran; a handle left set would
  // block the next press.
  laserCoroutine = {};
}

engine::Routine BrokenStarlightManager::DecreaseHealth() {
  co_await engine::Wait::Seconds(0.3f);
  engine::Log::Info("Laser started");
  DangerImg->SetActive(false);
  // The clamp keeps this condition true, so the routine ends through the break at 0 or by a
  // release.
  while (currentHealth >= 0 && currentHealth <= 100) {
    const float frameTime = engine::Time::deltaTime();
    MoveMeter(-decreaseRate * frameTime);
    BlinkDanger(frameTime);
    if (currentHealth == 0) {
      engine::Log::Info("Complete");
      HandButtonObj->SetActive(false);
      ActionTriggers->SetActive(false);
      Hud().PickButton->SetActive(false);
      // Also hides the danger panel, which BlinkDanger may have just lit in this same step.
      HandButtonUp();
      // The net shakes 2 s from now, while the failed outcome below is started with no delay.
      Invoke("ShakeObject", 2);
      level_steps::EndLevel(*this, level_steps::Outcome::Failed, 0);
      level_steps::HidePath();
      break;
    }
    co_await engine::Wait::Frame();
  }
  DangerImg->SetActive(false);
  laserCoroutine = {};
}

// Below the danger level the panel flips each time 0.2 s have gathered.
void BrokenStarlightManager::BlinkDanger(float frameTime) {
  // Leaving the danger range resets the blink, so the next dip below 25 begins dark with a full
  // period to wait.
  if (currentHealth >= kDangerLevel) {
    DangerImg->SetActive(false);
    blinkTimer = 0;
    blinkState = false;
    return;
  }
  blinkTimer += frameTime;
  if (blinkTimer < kBlinkPeriod) return;
  blinkState = !blinkState;
  DangerImg->SetActive(blinkState);
  // The remainder is dropped, not carried over: with 0.15 s frames the panel flips on each second
  // frame, every 0.3 s.
  blinkTimer = 0;
}

void BrokenStarlightManager::ShakeObject() {
  ShakeObjectNet->SetActive(true);
  // The callbacks hold this reference and a precomputed scale instead of the script, so they do
  // not depend on it still existing.
  engine::Ref<engine::SceneObject> net = ShakeObjectNet;
  // The target comes from NetObject's scale, not the shaken net's own: a NetObject scale of 1
  // shrinks the shaken net to 0.8.
  const engine::Vec3 tight = NetObject->transform().localScale() * 0.8f;
  engine::Tweens::ShakePosition(net->transform(), 0.5f, engine::Vec3(0.3f, 0.3f, 0), 20, 10, false,
                                true)
      .OnComplete([net, tight] {
        if (!net) return;
        engine::Tweens::Scale(net->transform(), tight, 0.3f).OnComplete([] {
          // Game() dereferences the instance, so it must be tested before the horse is looked up.
          if (GameManager::Instance && Game().ActiveHorse)
            Game().ActiveHorse->gameObject().SetActive(false);
        });
      });
}

void BrokenStarlightManager::LevelComplete() {
  level_steps::EndLevel(*this, level_steps::Outcome::Complete, 2);
  // One second after the cut scene's 2 s delay, the horse sets off for the waypoint.
  Invoke("AIOn", 3);
  level_steps::HidePath();
}

void BrokenStarlightManager::AIOn() {
  level_steps::WalkTo(HorsePart(1, "the horse's AI control object"), *Waypoint);
}

void BrokenStarlightManager::itemDropForce(engine::Ref<engine::SceneObject> item) {
  if (auto* body = item ? item->GetComponent<engine::Rigidbody>() : nullptr) {
    // Clears leftover motion so the throw does not depend on how the item was moving.
    body->SetVelocity(engine::Vec3(0));
    const engine::Vec3 away = -item->transform().right();
    // Normalizing a zero vector would divide by zero. For a right axis of (1, 0, 0) the impulse is
    // (-10, 0, 0).
    if (glm::length(away) > 0) body->AddImpulse(glm::normalize(away) * kDropImpulse);
  }
  SoundOn(StickDropSound);
}

void BrokenStarlightManager::LevelSoundOff() {
  // All five sources are dereferenced untested, so each must be assigned even if the level seldom
  // plays it.
  for (engine::AudioSource* source :
       {HandWorkSound.get(), LaserSound.get(), NetExplosionSound.get(), StickDropSound.get(),
        StickPickSound.get()})
    source->gameObject().SetActive(false);
}

void BrokenStarlightManager::SoundOn(engine::Ref<engine::AudioSource> audioSource) {
  // Silencing the others first keeps a single level sound on at a time.
  LevelSoundOff();
  audioSource->gameObject().SetActive(true);
}
