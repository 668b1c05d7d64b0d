/*
 * Holds a box's size, fits it to the visible bounds when none was given, and turns it into a
 * Bullet shape. Negative sizes are read by their absolute value in both the bounds and the shape.
 */
#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/physics_value.h"
#include "engine/physics/visible_bounds.h"
#include "engine/physics/world_bound.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
  SetPhysicsValue(*this, size_, size);
}

// Only a size of zero on all three axes is replaced, and the centre is then replaced with it; a
// flat box such as (2, 0, 2) stays as authored.
void BoxCollider::Awake() {
  if (size_ != Vec3(0.0f)) return;
  const Bounds fit = VisibleBounds::Of(gameObject());
  SetCenter(fit.center);
  SetSize(fit.size);
}

Bounds BoxCollider::localBounds() const {
  return {center(), glm::abs(size_)};
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
  // Bullet takes half sizes. The floor of 1e-3 gives a flat box a little thickness: a size of 0
  // along y becomes 0.002 in full.
  const Vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, Vec3(1e-3f));
  return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

std::string BoxCollider::ShapeFault() const {
  const std::string fault = SizeFault(size_);
  return fault.empty() ? fault : "size: " + fault;
}

}  // namespace engine
