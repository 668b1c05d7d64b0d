#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center`. A box whose size is zero when it wakes (one added
// at run time, or authored without a size) fits the object's visible bounds.
class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size);

  void Awake() override;
  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

 protected:
  std::string ShapeFault() const override;

 private:
  Vec3 size_{0.0f};
};

}  // namespace engine
