#pragma once
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class World;
struct Scene;

// An entity of the scene graph: name, tag, active flag, transform and components.
// Active in hierarchy = its own flag and every parent's. Created through World.
class SceneObject : public Object {
 public:
  SceneObject(World& world, Scene* scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  bool destroyed() const { return destroyed_; }
  // "/Root/Child/Leaf" from the scene root.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first component that is a T. Game code asks for the same types every frame, so
  // the last answers are kept, by type, until the components change.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
        found = t;
        break;
      }
    Remember(type, found);
    return found;
  }
  // The component of type T; a MissingReference naming this object and `what` when it
  // has none (an authoring fault, reported by the frame loop).
  template <class T>
  T& RequiredComponent(const std::string& what) const {
    if (T* t = GetComponent<T>()) return *t;
    throw MissingReference(Path() + " " + what);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Frame loop internals.
  void OnParentChanged(bool wasRoot);
  int RootIndex() const;

 private:
  friend class World;
  void RefreshActive();
  void ActivateComponents();
  void DeactivateComponents();
  void Remember(const std::type_info* type, void* found) const;
  void ForgetLookups() const { lookups_ = {}; }

  World* world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Lookup {
    const std::type_info* type = nullptr;
    void* found = nullptr;  // the T*, or null for none
  };
  mutable std::array<Lookup, 2> lookups_{};
  mutable unsigned char nextLookup_ = 0;
  size_t worldIndex_ = 0;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  for (Transform* child : transform_.children()) {
    auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine
