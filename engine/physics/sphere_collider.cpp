/*
 * Turns a stored radius into a local box, a Bullet sphere and a range check, taking its size as an
 * absolute value for the box and the shape but checking it as stored.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/physics_value.h"
#include "engine/physics/world_bound.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  SetPhysicsValue(*this, radius_, radius);
}

Bounds SphereCollider::localBounds() const {
  return {center(), Vec3(2.0f * std::abs(radius_))};
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
  // Radius 0.5 under scale (1, 2, 3) gives 1.5.
  const float largest = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(std::abs(radius_) * largest, 1e-3f));
}

std::string SphereCollider::ShapeFault() const {
  const std::string fault = LengthFault(radius_);
  return fault.empty() ? fault : "radius: " + fault;
}

}  // namespace engine
