/*
 * Wraps the calls that level scripts make on GameManager, the HUD and the characters. Delayed
 * calls and routines are started on the script passed in, and button handlers are wrapped in
 * WhileAlive, so both depend on that script's lifetime. Nearly all of it needs
 * GameManager::Instance to be set, since it is dereferenced directly.
 */
#include "levels/level_steps.h"

#include "engine/anim/ai_control.h"
#include "engine/anim/animal_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

namespace level_steps {
namespace {

// `handler`, silent once the script is destroyed.
std::function<void()> WhileAlive(engine::Component& script, std::function<void()> handler) {
  // Handlers usually capture the script's raw this pointer. The Ref is tested at each click,
  // before that pointer is used.
  return [self = engine::Ref<engine::Component>(&script), handler = std::move(handler)] {
    if (self) handler();
  };
}
}  // namespace

UiManager& Hud() {
  return *GameManager::Instance->uiManager;
}

void SchedulePlacement(engine::Component& script) {
  script.Invoke("SetPlayerSpawnPosition", 0.3f);
}

bool RiderSpawned(engine::Component& script) {
  if (GameManager::Instance->ActivePlayer) return true;
  // The script must have this operation under exactly this name. A false result means the retry is
  // already scheduled, so the caller should just return and not schedule its own.
  script.Invoke("SetPlayerSpawnPosition", 0.1f);
  return false;
}

bool PlaceCharacters(engine::Component& script, engine::SceneObject& playerPos,
                     engine::SceneObject& horsePos) {
  // Only the rider is tested; the horse is taken to be there once the rider is.
  if (!RiderSpawned(script)) return false;
  GameManager& game = *GameManager::Instance;
  game.ActivePlayer->SetPosition(playerPos.transform().position());
  game.ActivePlayer->SetRotation(playerPos.transform().rotation());
  game.ActiveHorse->SetPosition(horsePos.transform().position());
  game.ActiveHorse->SetRotation(horsePos.transform().rotation());
  return true;
}

void MakeTriggerBody(engine::SceneObject& character, const std::string& tag) {
  auto* box = character.GetComponent<engine::BoxCollider>();
  if (!box) box = character.AddComponent<engine::BoxCollider>();
  // Applies to a box the character already had as well, which then detects overlaps and no longer
  // blocks.
  box->SetIsTrigger(true);
  character.SetTag(tag);
}

void OnClick(engine::Component& script, engine::SceneObject& button,
             std::function<void()> handler) {
  // Adds a listener on each call, so hooking the same button twice runs the handler twice.
  button.RequiredComponent<engine::Button>("Button").onClick.AddListener(
      WhileAlive(script, std::move(handler)));
}

void OnHold(engine::Component& script, engine::SceneObject& button, std::function<void()> press,
            std::function<void()> release) {
  auto& trigger = button.RequiredComponent<engine::EventTrigger>("EventTrigger");
  trigger.AddListener(engine::EventTriggerType::PointerDown, WhileAlive(script, std::move(press)));
  trigger.AddListener(engine::EventTriggerType::PointerUp, WhileAlive(script, std::move(release)));
}

void Prompt(engine::Component& script, const std::string& text, float delay) {
  script.StartRoutine(GameManager::Instance->ShowPrompt(text, false, true, delay));
}

void PointPathAt(engine::SceneObject& destinationTarget, engine::Vec3 goal) {
  destinationTarget.transform().SetPosition(goal);
}

void AttachPathTo(engine::SceneObject& destinationTarget, engine::Transform& goal) {
  engine::Transform& end = destinationTarget.transform();
  // The parent comes first, because the local position and rotation below are relative to it.
  end.SetParent(&goal);
  end.SetLocalPosition(engine::Vec3(0.0f));
  end.SetLocalRotation(engine::Identity());
}

void HidePath() {
  GameManager& game = *GameManager::Instance;
  if (game.IsPathEnable) game.IsPathEnable = false;
}

engine::SceneObject& PartOf(engine::Transform& root, std::initializer_list<int> path,
                            const std::string& what) {
  // Each index is looked up below the object found before it: {0, 1} is child 1 of the root's
  // child 0. An empty path gives the root itself.
  engine::Transform* at = &root;
  for (int index : path)
    if (!(at = at->GetChild(index))) throw engine::MissingReference(what);
  return at->gameObject();
}

void WalkTo(engine::SceneObject& control, engine::SceneObject& target) {
  // The target is set before the object is activated, so the control already has it when it starts
  // to run.
  control.RequiredComponent<engine::AIControl>("AIControl").SetTarget(&target);
  control.SetActive(true);
}

void EndLevel(engine::Component& script, Outcome outcome, float delay) {
  // The enum's number is what ShowCutScene receives, 1 for Complete and 2 for Failed, so
  // renumbering Outcome would change which ending is asked for.
  script.StartRoutine(GameManager::Instance->ShowCutScene(static_cast<int>(outcome), delay));
}

}  // namespace level_steps
