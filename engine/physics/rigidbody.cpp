#include "engine/physics/rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/base/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 Rigidbody::worldCenterOfMass() const {
  return transform().position();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  const float inverseMass = mass > 0 ? 1.0f / mass : 0.0f;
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
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  Vec3 away = centre - (position - Vec3(0.0f, upwardsModifier, 0.0f));
  if (glm::dot(away, away) < 1e-12f) away = Vec3(0.0f, 1.0f, 0.0f);
  AddForce(glm::normalize(away) * (force * falloff), mode);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Remove(*this);
}

Rigidbody::SettingsKey Rigidbody::settingsKey() const {
  return {mass,
          drag,
          angularDrag,
          useGravity ? 1.0f : 0.0f,
          isKinematic ? 1.0f : 0.0f,
          freezeRotation ? 1.0f : 0.0f};
}

Vec3 Rigidbody::TakeVelocityChange(float dt) {
  const Vec3 change = acceleration_ * dt;
  acceleration_ = Vec3(0.0f);
  return change;
}

}  // namespace engine
