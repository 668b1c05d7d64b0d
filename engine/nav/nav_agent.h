#pragma once
#include "engine/nav/nav_mesh_path.h"
#include "engine/scene/component.h"

namespace engine {

// Walks its object along the navigation mesh to `destination` at `speed`, turning to
// face the way it goes, and stands while `isStopped`. It moves the transform itself
// each frame (a rigid body on the object follows).
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  // Degrees per second.
  float angularSpeed = 120.0f;
  float stoppingDistance = 0.0f;
  bool isStopped = false;
  bool updateRotation = true;

  Vec3 destination() const { return destination_; }
  // Plans the route from where the object stands; false if there is none yet (the
  // agent tries again each frame until there is).
  bool SetDestination(Vec3 target);
  void SetDestinationTo(Vec3 target) { SetDestination(target); }
  // Puts the object at `position` at once and forgets the route.
  void Warp(Vec3 position);
  void ResetPath();

  bool hasPath() const { return hasPath_; }
  // Along the route that is left; 0 without one.
  float remainingDistance() const;
  const NavMeshPath& path() const { return path_; }

  void Update() override;

 private:
  bool Plan();

  NavMeshPath path_;
  Vec3 destination_{0.0f};
  size_t nextCorner_ = 0;
  bool hasPath_ = false;
  bool wantsPath_ = false;
};

}  // namespace engine
