#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A ball of `radius` around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

 protected:
  std::string ShapeFault() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
