#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/bounds.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// The shape of a scene object for the physics world. A collider joins the world while
// it is enabled on an active object and leaves it (with trigger exits) when it stops.
// Solid colliders block bodies; trigger colliders report enter, stay and exit to the
// components of both objects instead. Trigger contacts need a rigid body on at least
// one side (on the collider's object or an ancestor), so static scenery never
// reports contacts with other static scenery.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's space.
  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center);

  ~Collider() override;

  // The world-space box around the shape.
  Bounds bounds() const;
  // The box around the shape in the object's own space (scale not applied).
  virtual Bounds localBounds() const = 0;
  // The rigid body on this object, or else on the nearest ancestor; null if none.
  Rigidbody* attachedRigidbody() const;
  // Creation order of colliders, for a repeatable order of trigger callbacks.
  uint64_t id() const { return id_; }
  // What is wrong with the geometry, naming the field ("BoxCollider.size: y = -1 is
  // outside 0 .. 200000 m"), or empty: the shape's own values, its centre, and its box
  // in the world (the object's position and scale taken in) against the world bound.
  // The physics world and the navigation mesh leave out a collider at fault, logged.
  std::string GeometryFault() const;

  void OnEnable() override;
  void OnDisable() override;

  // For the physics world: the shape around the origin (centre not applied) with the
  // object's `scale`, or null when there is nothing to collide with (an empty mesh).
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
  // Triangle meshes only ever stand still.
  virtual bool canMove() const { return true; }

 protected:
  Collider();
  // The fault of the values only this kind of shape has, led by the field's name
  // ("size: ...").
  virtual std::string ShapeFault() const = 0;

 private:
  uint64_t id_;
  bool isTrigger_ = false;
  Vec3 center_{0.0f};
};

}  // namespace engine
