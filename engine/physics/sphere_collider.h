#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A ball of `radius` around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  ShapeKey shapeKey() const override;

 protected:
  std::string ShapeFault() const override;
};

}  // namespace engine
