#pragma once
#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A capsule of total `height` (end to end) and `radius` along `direction`, around
// `center`: upright for a rider, along z for a horse.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleAxis direction() const { return direction_; }
  void SetDirection(CapsuleAxis direction);

  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

 protected:
  std::string ShapeFault() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
