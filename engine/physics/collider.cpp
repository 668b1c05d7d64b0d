#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
uint64_t nextColliderId = 1;
}  // namespace

Collider::Collider() : id_(nextColliderId++) {}
Collider::~Collider() = default;

Bounds Collider::bounds() const {
  return localBounds().Transformed(transform().localToWorldMatrix());
}

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled())
      return body;
  return nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::current()) physics->Remove(*this);
}

}  // namespace engine
