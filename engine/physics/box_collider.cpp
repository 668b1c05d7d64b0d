#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/visible_bounds.h"
#include "engine/physics/world_bound.h"

namespace engine {

void BoxCollider::Awake() {
  if (size != Vec3(0.0f)) return;
  const Bounds fit = VisibleBounds::Of(gameObject());
  center = fit.center;
  size = fit.size;
}

Bounds BoxCollider::localBounds() const {
  return {center, glm::abs(size)};
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
  const Vec3 half = glm::max(glm::abs(size) * scale * 0.5f, Vec3(1e-3f));
  return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

std::string BoxCollider::ShapeFault() const {
  const std::string fault = SizeFault(size);
  return fault.empty() ? fault : "size: " + fault;
}

Collider::ShapeKey BoxCollider::shapeKey() const {
  return {1, size.x, size.y, size.z, center.x, center.y, center.z, isTrigger ? 1.0f : 0.0f};
}

}  // namespace engine
