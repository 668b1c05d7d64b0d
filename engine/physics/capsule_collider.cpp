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

namespace {
// Bullet's capsule along `axis`, bounded by the box that fits it however it is turned.
// Bullet bounds the capsule's own box turned, which grows and shrinks as a standing
// capsule spins about its axis (a crystal turning in place), moving it in the
// broadphase at every turn.
class FittedCapsule : public btCapsuleShape {
 public:
  FittedCapsule(float radius, float straight, int axis) : btCapsuleShape(radius, straight) {
    // As Bullet's capsules along x and z lay themselves out.
    btVector3 dimensions(radius, radius, radius);
    dimensions[axis] = 0.5f * straight;
    m_upAxis = axis;
    m_implicitShapeDimensions = dimensions;
  }
  void getAabb(const btTransform& pose, btVector3& lo, btVector3& hi) const override {
    const btScalar r = getRadius();
    const btVector3 reach = pose.getBasis().getColumn(m_upAxis).absolute() * getHalfHeight();
    lo = pose.getOrigin() - reach - btVector3(r, r, r);
    hi = pose.getOrigin() + reach + btVector3(r, r, r);
  }
};
}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
  const int axis = static_cast<int>(direction_);
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::max(std::abs(radius_) * across, 1e-3f);
  // Bullet's height is the straight part between the two half spheres.
  const float straight = std::max(std::abs(height_) * scale[axis] - 2.0f * r, 0.0f);
  return std::make_unique<FittedCapsule>(r, straight, axis);
}

std::string CapsuleCollider::ShapeFault() const {
  if (std::string fault = LengthFault(radius_); !fault.empty()) return "radius: " + fault;
  if (std::string fault = LengthFault(height_); !fault.empty()) return "height: " + fault;
  return {};
}

}  // namespace engine
