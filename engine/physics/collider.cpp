/*
 * Keeps what every collider shape has in common and ties it to the running physics world, which it
 * joins on enable and leaves on disable. GeometryFault combines the checks made here with the
 * derived shape's ShapeFault and localBounds.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/physics_value.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
uint64_t nextColliderId = 1;
}  // namespace

Collider::Collider() : id_(nextColliderId++) {}
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  SetPhysicsValue(*this, isTrigger_, trigger);
}

void Collider::SetCenter(const Vec3& center) {
  SetPhysicsValue(*this, center_, center);
}

Bounds Collider::bounds() const {
  return localBounds().Transformed(transform().localToWorldMatrix());
}

// Returns the first fault only. The centre and the shape's own values come before the world box,
// which is computed from them, so a bad number is reported under its own field.
std::string Collider::GeometryFault() const {
  const TypeInfo* type = Registry::Get().TypeOf(*this);
  const std::string kind = type ? type->name : "Collider";
  if (std::string fault = CoordinateFault(center_); !fault.empty())
    return kind + ".center: " + fault;
  if (std::string fault = ShapeFault(); !fault.empty()) return kind + "." + fault;
  if (std::string fault = WorldBoxFault(bounds()); !fault.empty()) return kind + ": " + fault;
  return {};
}

// A disabled body does not end the search: with one on this object and an enabled one on its
// parent, the parent's is returned.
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
