#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world_part.h"

namespace engine {

class FrameSystem;
class SceneManager;

// Owns every scene object, the loaded scenes and the frame loop. One world is live at
// a time (World::current()), which is how the static facades reach it.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static bool exists();

  // A new active object at the end of `parent`'s children, or a root of `scene`
  // (default: the active scene). Awake and OnEnable run as components are added.
  SceneObject* CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
  // Deferred to the end of the frame, or to the first frame end `delay` seconds of game
  // time from now.
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  // At once, with OnDisable and OnDestroy; for scene unloads and teardown.
  void DestroyNow(SceneObject* object);
  void DestroyNow(Component* component);
  void DontDestroyOnLoad(SceneObject* object);

  // The first component of type T, in creation order, on an object active in the
  // hierarchy (and enabled, if `enabledOnly`).
  template <class T>
  T* FindObjectOfType(bool enabledOnly = false) const {
    for (Component* c : components_)
      if (c && c->gameObject().activeInHierarchy() && (!enabledOnly || c->enabled()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    FindObjectsOfType(found);
    return found;
  }
  // The same into `found`, replacing what it held: a caller that keeps the list
  // between frames allocates nothing once it is large enough.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& found) const {
    found.clear();
    for (Component* c : components_)
      if (c && c->gameObject().activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  // Every live component in creation order (null slots are skipped).
  std::vector<Component*> AllComponents() const;
  // Every live object of every loaded scene, depth first in hierarchy order.
  std::vector<SceneObject*> AllObjects() const;

  // Scenes: the persistent one first, then the loaded scenes in load order.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  Scene* persistentScene() const { return scenes_.front().get(); }
  Scene& AddScene(int buildIndex, std::string name);
  // Destroys the scene's objects now and drops it.
  void RemoveScene(Scene* scene);

  void AddSystem(FrameSystem* system);
  void RemoveSystem(FrameSystem* system);

  // The part in `slot`, or null before its layer first used this world.
  WorldPart* part(WorldPartSlot slot) const { return parts_[static_cast<int>(slot)].get(); }
  WorldPart& SetPart(WorldPartSlot slot, std::unique_ptr<WorldPart> part);
  // The part in `slot`, made on first use.
  template <class T>
  T& PartAt(WorldPartSlot slot) {
    if (WorldPart* held = part(slot)) return static_cast<T&>(*held);
    return static_cast<T&>(SetPart(slot, std::make_unique<T>()));
  }
  SceneManager& sceneManager() { return *sceneManager_; }

  // One frame of the frame order with `frameSeconds` of frame time.
  void Step(float frameSeconds);
  long frame() const { return frame_; }
  // OnApplicationQuit on every component, then the application may end.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Frame loop internals used by SceneObject.
  void RegisterComponent(Component* component);
  void OnActivated(Component* component);
  // `objectDeactivated`: the object left the hierarchy, so its routines end too.
  void OnDeactivated(Component* component, bool objectDeactivated);
  void ForgetRoot(SceneObject* object);
  void AddRoot(SceneObject* object);

 private:
  void RefreshHooks(const Component* c);
  // One pass of a hook over the components taking part in it, in creation order.
  void RunHook(unsigned char hook, const char* name, void (Component::*call)());
  void SetHooks(size_t index, unsigned char hooks);
  void TrimBlock(size_t block, unsigned char hook);
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  void RunStarts();
  void RunFixedSteps();
  void EndFrame();
  void DestroyObjectTree(SceneObject* object);
  void Release(SceneObject* object);
  void Unlist(Component* component);
  void ForgetOwner(const Component* component);
  void Compact();

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  // By world index, the hooks each component takes part in now (live, started and not
  // found idle): a frame's passes read these bytes, not every component.
  std::vector<unsigned char> hooks_;
  // For each block of kHookBlock components, the hooks any of them may take part in.
  static constexpr size_t kHookBlock = 64;
  std::vector<unsigned char> blockHooks_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<FrameSystem*> systems_;
  std::unique_ptr<WorldPart> parts_[static_cast<int>(WorldPartSlot::Count)];
  std::unique_ptr<SceneManager> sceneManager_;
  long frame_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool componentsDirty_ = false;
};

}  // namespace engine
