#pragma once
// Small components that turn engine moments into authored events, or run one engine
// action with authored arguments. Nothing in the game calls them; content wires them.
#include <array>
#include <string>

#include "engine/reflect/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_manager.h"

// Fires `OnCustomEvent` `DelayTime` seconds of game time after each InvokeCustomEvent.
class CustomActions : public engine::Component {
 public:
  float DelayTime = 0;
  engine::Event OnCustomEvent;

  void InvokeCustomEvent();

 private:
  engine::Routine FireAfterDelay();
};

// Writes what it is given to the debug log.
class DebuggerObj : public engine::Component {
 public:
  void Print(std::string words);
};

// Fires authored events on the component's own lifecycle steps, each behind a switch:
// 0 first frame, 1 creation, 2 enable, 3 disable.
class LifeCycleActions : public engine::Component {
 public:
  engine::Event OnStartEvent;
  engine::Event OnAwakeEvent;
  engine::Event OnEnableEvent;
  engine::Event OnDisableEvent;
  std::array<bool, 4> ShowLifeCycleEvents{};

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

// Fires authored events when any scene finishes loading or is unloaded, while enabled.
class SceneActions : public engine::Component {
 public:
  engine::Event OnLevelLoaded;
  engine::Event OnLevelUnloaded;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int loadedListener_ = 0;
  int unloadedListener_ = 0;
};

// Loads or unloads one scene, for buttons.
class SceneChange : public engine::Component {
 public:
  int SceneBuildIndex = 0;
  engine::LoadSceneMode mode = engine::LoadSceneMode::Single;

  void LoadScene();
  void UnloadScene();
};

// Fires authored events when a collider with the observed tag enters, stays in or
// leaves this object's trigger, each behind a switch: 0 enter, 1 exit, 2 stay. It keeps
// the last counted collider of an enter or stay. The game has no 2D physics, so
// `Player2D` is only ever set by content.
class ColliderActions : public engine::Component {
 public:
  std::string ObservedTag;
  engine::Event OnTriggerEnterEvent;
  engine::Event OnTriggerExitEvent;
  engine::Event OnTriggerStayEvent;
  engine::Ref<engine::Collider> Player;
  engine::Ref<engine::Collider> Player2D;
  std::array<bool, 3> ShowCallBackEvents{};
  int TagIndex = 0;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void DestroyPlayer(float time);
  void Destroy2DPlayer(float time);

 private:
  enum Contact { Enter = 0, Exit = 1, Stay = 2 };
  void Relay(Contact contact, engine::Collider& other, const engine::Event& event);
};
