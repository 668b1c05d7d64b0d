#pragma once
#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A capsule of total `height` (end to end) and `radius` along `direction`, around
// `center`: upright for a rider, along z for a horse.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleAxis direction = CapsuleAxis::Y;

  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  ShapeKey shapeKey() const override;

 protected:
  std::string ShapeFault() const override;
};

}  // namespace engine
