#pragma once
#include <memory>

#include "engine/physics/physics.h"
#include "engine/scene/frame_system.h"

namespace engine {

class World;
class Collider;
class Component;
class Rigidbody;

// The simulation of one world on Bullet. At each fixed step (after FixedUpdate) it
// takes every moved transform, steps the bodies by exactly that step, writes the
// simulated bodies back to their transforms and delivers the trigger callbacks. One
// physics world is live at a time; colliders and bodies join it as they are enabled.
class PhysicsWorld : public FrameSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The live physics world, or null.
  static PhysicsWorld* current();

  void FixedStep(float dt) override;
  // The wall-clock seconds the fixed steps have taken so far, for the measurements.
  double stepSeconds() const { return stepSeconds_; }

  Vec3 gravity() const { return gravity_; }
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
               const CastFilter& filter);
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                  float maxDistance, const CastFilter& filter);

  // Components join and leave through these, from OnEnable and OnDisable.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // A collider's shape or a body's settings changed: its object is rebuilt before the
  // next step or cast.
  void Reshape(const Component& part);

 private:
  struct Impl;
  World& world_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  double stepSeconds_ = 0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
