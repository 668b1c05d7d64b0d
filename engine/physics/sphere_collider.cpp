#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/world_bound.h"

namespace engine {

Bounds SphereCollider::localBounds() const {
  return {center, Vec3(2.0f * std::abs(radius))};
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
  const float largest = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest, 1e-3f));
}

std::string SphereCollider::ShapeFault() const {
  const std::string fault = LengthFault(radius);
  return fault.empty() ? fault : "radius: " + fault;
}

Collider::ShapeKey SphereCollider::shapeKey() const {
  return {2, radius, 0, 0, center.x, center.y, center.z, isTrigger ? 1.0f : 0.0f};
}

}  // namespace engine
