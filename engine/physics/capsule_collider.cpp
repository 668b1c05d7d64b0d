#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/physics/world_bound.h"

namespace engine {

Bounds CapsuleCollider::localBounds() const {
  const float r = std::abs(radius);
  Vec3 size(2.0f * r);
  size[static_cast<int>(direction)] = std::max(std::abs(height), 2.0f * r);
  return {center, size};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
  const int axis = static_cast<int>(direction);
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(std::abs(radius) * across, 1e-3f);
  // Bullet's height is the straight part between the two half spheres.
  const float straight = std::max(std::abs(height) * scale[axis] - 2.0f * r, 0.0f);
  switch (direction) {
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
  if (std::string fault = LengthFault(radius); !fault.empty()) return "radius: " + fault;
  if (std::string fault = LengthFault(height); !fault.empty()) return "height: " + fault;
  return {};
}

Collider::ShapeKey CapsuleCollider::shapeKey() const {
  return {3 + static_cast<float>(direction) * 0.25f,
          radius,
          height,
          0,
          center.x,
          center.y,
          center.z,
          isTrigger ? 1.0f : 0.0f};
}

}  // namespace engine
