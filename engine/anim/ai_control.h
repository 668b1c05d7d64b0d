#pragma once
#include "engine/nav/nav_mesh_path.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class AnimalController;
class SceneObject;

// Walks an animal to `target` over the navigation mesh while this component's object
// is active: each fixed step it steers the animal towards the next corner of the
// route, planning again when the target moves; within `stoppingDistance` it stops and
// fires `onTargetReached` once. Where no route can be found it heads straight for the
// target.
class AIControl : public Component {
 public:
  Ref<SceneObject> target;
  // The animal to walk; when not set, the nearest animal controller above this object.
  Ref<AnimalController> animal;
  float stoppingDistance = 1.0f;
  // How far the target may move before the route is planned again.
  float replanDistance = 0.5f;
  Event onTargetReached;

  void SetTarget(Ref<SceneObject> newTarget);
  bool arrived() const { return arrived_; }
  const NavMeshPath& path() const { return path_; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void Plan(const Vec3& from, const Vec3& to);
  Vec3 NextPoint(const Vec3& from);

  NavMeshPath path_;
  size_t nextCorner_ = 0;
  Vec3 plannedFor_{0.0f};
  bool planned_ = false;
  bool onMesh_ = false;
  bool arrived_ = false;
};

}  // namespace engine
