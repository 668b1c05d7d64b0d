#pragma once
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Routine;
struct RoutineHandle;

// A behaviour attached to a scene object. When each hook runs:
//  Awake      once, when the object is first active in the hierarchy (at creation if so)
//  OnEnable   each time the component becomes enabled on an active object
//  Start      once, at the first step 2 after it became active and enabled: the same
//             frame's when that happened while input was dispatched, else the next frame's
//  FixedUpdate / Update / LateUpdate   each fixed step / frame while active and enabled
//  OnTrigger* from the physics step, to the components of both objects involved
//  OnDisable  each time it stops being active and enabled (also before OnDestroy)
//  OnDestroy  when its object is destroyed (only if Awake ran)
//  OnApplicationQuit  when the application quits, before anything is destroyed
// The numbered frame order lives above World::Step.
class Component : public Object {
 public:
  ~Component() override;

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Timed routines owned by this component. The routine runs at once up to its first
  // wait, and ends when this component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls of this component's operation registered under `operation`, in game time,
  // ending when the component is destroyed.
  void Invoke(const std::string& operation, float delay);
  void InvokeRepeating(const std::string& operation, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(const std::string& operation);
  bool IsInvoking(const std::string& operation) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The hooks called every step and frame do nothing unless overridden: their first
  // call here marks the component, and the world passes it by from then on. So an
  // override must not call these base versions.
  virtual void FixedUpdate() { idle_ |= kFixedUpdateHook; }
  virtual void Update() { idle_ |= kUpdateHook; }
  virtual void LateUpdate() { idle_ |= kLateUpdateHook; }
  // Likewise the trigger hooks: a component found not to hear one is not called again.
  virtual void OnTriggerEnter(Collider&) { idle_ |= kTriggerEnterHook; }
  virtual void OnTriggerStay(Collider&) { idle_ |= kTriggerStayHook; }
  virtual void OnTriggerExit(Collider&) { idle_ |= kTriggerExitHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  enum Hook : unsigned char {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kFrameHooks = 7,
    kTriggerEnterHook = 8,
    kTriggerStayHook = 16,
    kTriggerExitHook = 32,
  };
  // Whether `hook` was found to do nothing here.
  bool idle(Hook hook) const { return idle_ & hook; }

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  unsigned char idle_ = 0;  // the hooks found to do nothing
  size_t worldIndex_ = 0;
};

}  // namespace engine
