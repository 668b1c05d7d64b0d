#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/physics/physics_value.h"
#include "engine/physics/world_bound.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  SetPhysicsValue(*this, radius_, radius);
}

void CapsuleCollider::SetHeight(float height) {
  SetPhysicsValue(*this, height_, height);
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
  SetPhysicsValue(*this, direction_, direction);
}

Bounds CapsuleCollider::localBounds() const {
  const float r = std::abs(radius_);
  Vec3 size(2.0f * r);
  size[static_cast<int>(direction_)] = std::max(std::abs(height_), 2.0f * r);
  return {center(), size};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
  const int axis = static_cast<int>(direction_);
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(std::abs(radius_) * across, 1e-3f);
  // Bullet's height is the straight part between the two half spheres.
  const float straight = std::max(std::abs(height_) * scale[axis] - 2.0f * r, 0.0f);
  switch (direction_) {
    case CapsuleAxis::X:
      return std::make_unique<btCapsuleShapeX>(r, straight);
    case CapsuleAxis::Z:
      return std::make_unique<btCapsuleShapeZ>(r, straight);
    case CapsuleAxis::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(r, straight);
}

std::string CapsuleCollider::ShapeFault() const {
  if (std::string fault = LengthFault(radius_); !fault.empty()) return "radius: " + fault;
  if (std::string fault = LengthFault(height_); !fault.empty()) return "height: " + fault;
  return {};
}

}  // namespace engine
