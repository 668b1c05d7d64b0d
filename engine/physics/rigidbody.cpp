/*
 * Holds a body's settings and gathers the pushes on it for the physics world. AddForce either
 * changes velocity_ at once or adds to acceleration_, which waits until TakeVelocityChange turns
 * it into a velocity change and clears it, so that no push counts in two steps. Enabling and
 * disabling add the body to the current physics world and remove it, if there is one.
 */
#include "engine/physics/rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/base/time.h"
#include "engine/physics/physics_value.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
  SetPhysicsValue(*this, mass_, mass);
}

void Rigidbody::SetDrag(float drag) {
  SetPhysicsValue(*this, drag_, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  SetPhysicsValue(*this, angularDrag_, drag);
}

void Rigidbody::SetUseGravity(bool use) {
  SetPhysicsValue(*this, useGravity_, use);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  SetPhysicsValue(*this, isKinematic_, kinematic);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetPhysicsValue(*this, freezeRotation_, freeze);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  return transform().position();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  // A mass of zero or less gives an inverse of 0, so Force and Impulse then change nothing.
  const float inverseMass = mass_ > 0 ? 1.0f / mass_ : 0.0f;
  switch (mode) {
    case ForceMode::Force:
      acceleration_ += force * inverseMass;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 centre = worldCenterOfMass();
  const float distance = glm::length(centre - position);
  if (radius > 0 && distance >= radius) return;
  // At distance 3 with radius 4 a quarter of the force is left: 1 - 3/4.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  Vec3 away = centre - (position - Vec3(0.0f, upwardsModifier, 0.0f));
  // A body right at the lowered centre has no direction to normalize, which would divide by zero,
  // so it goes straight up.
  if (glm::dot(away, away) < 1e-12f) away = Vec3(0.0f, 1.0f, 0.0f);
  AddForce(glm::normalize(away) * (force * falloff), mode);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Remove(*this);
}

Vec3 Rigidbody::TakeVelocityChange(float dt) {
  const Vec3 change = acceleration_ * dt;
  acceleration_ = Vec3(0.0f);
  return change;
}

}  // namespace engine
