/*
 * Keeps an object's active state, scene and component list in step with its place in the
 * hierarchy. A change of flag or parent ends in RefreshActive, which works out the effective state
 * from the parent down and hands the affected components to the World, where their callbacks run.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(World& world, Scene* scene, std::string name)
    : world_(&world), scene_(scene), name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  std::string path;
  for (const Transform* t = &transform_; t; t = t->parent())
    path = "/" + t->gameObject().name() + path;
  return path;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  // The cache also holds misses, so a remembered null for this type would hide the new component.
  ForgetLookups();
  // Comes before activation: OnActivated writes the component's hooks at the index assigned here.
  world_->RegisterComponent(c);
  if (activeInHierarchy_) world_->OnActivated(c);
  return c;
}

void SceneObject::Remember(const std::type_info* type, void* found) const {
  // The slots are replaced in turn: with A and B held, a lookup of C overwrites A and the next new
  // type overwrites B.
  lookups_[nextLookup_] = {type, found};
  nextLookup_ = static_cast<unsigned char>((nextLookup_ + 1) % lookups_.size());
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::OnParentChanged(bool wasRoot) {
  const bool isRoot = transform_.parent() == nullptr;
  if (wasRoot && !isRoot) world_->ForgetRoot(this);
  if (!wasRoot && isRoot) world_->AddRoot(this);
  // Must follow ForgetRoot, which searches the roots of the old scene.
  if (!isRoot) scene_ = transform_.parent()->gameObject().scene_;
  RefreshActive();
}

int SceneObject::RootIndex() const {
  if (!scene_) return 0;
  auto& roots = scene_->roots;
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

// Parent before children, both ways: a parent's components hear of a change first.
void SceneObject::RefreshActive() {
  const Transform* parent = transform_.parent();
  const bool now =
      activeSelf_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (now)
      ActivateComponents();
    else
      DeactivateComponents();
  }
  // Callbacks run inside this walk and may change the child list, so it goes by index and rereads
  // the size.
  for (size_t i = 0; i < transform_.children().size(); ++i) {
    SceneObject& child = transform_.children()[i]->gameObject();
    if (child.scene_ != scene_) child.scene_ = scene_;
    child.RefreshActive();
  }
}

void SceneObject::ActivateComponents() {
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
    world_->OnActivated(components_[i].get());
}

void SceneObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) world_->OnDeactivated(components_[i].get(), true);
}

}  // namespace engine
