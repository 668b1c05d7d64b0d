/*
 * Forwards lifecycle steps, scene loads and unloads, trigger contacts and calls wired in content
 * to authored events or single engine actions. The lifecycle and trigger components test a switch
 * before invoking, while SceneActions listens only between its enable and disable. Trigger
 * contacts share one path, Relay, which also remembers the collider DestroyPlayer acts on.
 */
#include "frontend/event_relays.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

void CustomActions::InvokeCustomEvent() {
  // Each call starts its own routine, so two calls within the delay fire the event twice.
  StartRoutine(FireAfterDelay());
}

engine::Routine CustomActions::FireAfterDelay() {
  co_await engine::Wait::Seconds(DelayTime);
  OnCustomEvent.Invoke();
}

void DebuggerObj::Print(std::string words) {
  engine::Log::Info(words);
}

void LifeCycleActions::Awake() {
  if (ShowLifeCycleEvents[1]) OnAwakeEvent.Invoke();
}

void LifeCycleActions::OnEnable() {
  if (ShowLifeCycleEvents[2]) OnEnableEvent.Invoke();
}

void LifeCycleActions::Start() {
  if (ShowLifeCycleEvents[0]) OnStartEvent.Invoke();
}

void LifeCycleActions::OnDisable() {
  if (ShowLifeCycleEvents[3]) OnDisableEvent.Invoke();
}

void SceneActions::OnEnable() {
  auto& scenes = engine::SceneManager::Get();
  // The lambdas capture `this`, so the returned handles are kept for OnDisable to remove exactly
  // these listeners.
  loadedListener_ = scenes.AddLoadedListener(
      [this](engine::Scene&, engine::LoadSceneMode) { OnLevelLoaded.Invoke(); });
  unloadedListener_ =
      scenes.AddUnloadedListener([this](engine::Scene&) { OnLevelUnloaded.Invoke(); });
}

void SceneActions::OnDisable() {
  auto& scenes = engine::SceneManager::Get();
  scenes.RemoveLoadedListener(loadedListener_);
  scenes.RemoveUnloadedListener(unloadedListener_);
}

void SceneChange::LoadScene() {
  engine::SceneManager::Get().LoadScene(SceneBuildIndex, mode);
}

void SceneChange::UnloadScene() {
  engine::SceneManager::Get().UnloadSceneAsync(SceneBuildIndex);
}

void ColliderActions::OnTriggerEnter(engine::Collider& other) {
  Relay(Enter, other, OnTriggerEnterEvent);
}
void ColliderActions::OnTriggerStay(engine::Collider& other) {
  Relay(Stay, other, OnTriggerStayEvent);
}
void ColliderActions::OnTriggerExit(engine::Collider& other) {
  Relay(Exit, other, OnTriggerExitEvent);
}

void ColliderActions::Relay(Contact contact, engine::Collider& other, const engine::Event& event) {
  // A contact whose switch is off is dropped entirely: it neither fires its event nor updates
  // Player.
  if (!ShowCallBackEvents[contact] || other.tag() != ObservedTag) return;
  // Player is set before the event fires, so a handler wired to DestroyPlayer acts on this
  // collider.
  if (contact != Exit) Player = &other;
  event.Invoke();
}

void ColliderActions::DestroyPlayer(float time) {
  gameObject().world().Destroy(&Player->gameObject(), time);
}

void ColliderActions::Destroy2DPlayer(float time) {
  gameObject().world().Destroy(&Player2D->gameObject(), time);
}
