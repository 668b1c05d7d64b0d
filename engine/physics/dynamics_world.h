#pragma once
// Bullet's world, going over only the objects that can move at each step.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// Bullet's step reads every object it holds to refresh the bounds of the awake ones,
// though scenery never wakes (it moves only when its transform does, which refreshes
// its bounds there): hundreds of trees, every step; and again to find the kinematic
// bodies, and twice more to mark the simulation islands, in which scenery takes no
// part. This world keeps its rigid bodies and goes over those, in Bullet's own order.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);

  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;
  void saveKinematicState(btScalar timeStep) override;

 private:
  void Forget(btCollisionObject* object);

  // The simulated bodies. Kinematic objects carry Bullet's static mark too, and are
  // refreshed where they move, as scenery is.
  std::vector<btCollisionObject*> moving_;
  // Every rigid body, kinematic ones included.
  std::vector<btRigidBody*> bodies_;
};

}  // namespace engine
