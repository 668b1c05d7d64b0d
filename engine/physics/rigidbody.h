#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// How AddForce changes the velocity: a force over one fixed step (mass applies), an
// instant impulse (mass applies), an acceleration over one step, or a velocity change.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

// Moves its object by the physics simulation, its shape made of the solid colliders
// on the same object. A kinematic body is not simulated: it follows its transform and
// pushes others. Moving the transform of a simulated body teleports it (its velocity
// is kept). Impulses and velocity changes act at once; forces act over the next step.
class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Share of the velocity lost per second, 0..1.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Keeps the rotation out of the simulation (characters stay upright).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 v) { velocity_ = v; }
  Vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 v) { angularVelocity_ = v; }
  Vec3 worldCenterOfMass() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
  // A push away from `position`: full `force` at the centre, falling off linearly to
  // nothing at `radius` (radius 0: no falloff), pointing away from a centre moved
  // down by `upwardsModifier` so that the blast also lifts.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

  // For the physics world: the velocity change the forces gathered since the last step make over
  // `dt`; they are used up.
  Vec3 TakeVelocityChange(float dt);

 private:
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  Vec3 acceleration_{0.0f};  // gathered Force and Acceleration pushes
};

}  // namespace engine
