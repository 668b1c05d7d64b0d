#pragma once
// Casts through the broadphase's two trees (moving objects and resting ones), found by
// the box the cast sweeps. Bullet's own walk tests the ray's slabs at every node, which
// costs several times a box test, and the game's casts are short: a character's ground
// probe, the camera's sweep back from its pivot.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

class CastQuery {
 public:
  explicit CastQuery(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

  // The nearest hits Bullet's rayTest and convexSweepTest (no penetration allowed)
  // would report, to the same callbacks, with objects met in the same order.
  void Ray(const btVector3& from, const btVector3& to,
           btCollisionWorld::RayResultCallback& callback);
  void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& callback);

 private:
  btDbvtBroadphase& broadphase_;
  btNodeStack stack_;  // kept, so a cast allocates nothing once it has grown
};

}  // namespace engine
