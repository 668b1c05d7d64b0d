#pragma once
// Bullet's world, going over only the objects that can move at each step.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// Bullet's step reads every object it holds to refresh the bounds of the awake ones,
// though only the simulated bodies need it there (scenery and kinematic objects move
// only when their transforms do, which refreshes their bounds then): hundreds of trees,
// every step; and again to find the kinematic bodies, and twice more to mark the
// simulation islands, in which only simulated bodies take part. This world keeps its
// rigid bodies and goes over those, in Bullet's own order.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration);

  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;
  void saveKinematicState(btScalar timeStep) override;

  // Every rigid body, kinematic ones included, in Bullet's order.
  const std::vector<btRigidBody*>& bodies();

 private:
  void Forget(btCollisionObject* object);

  std::vector<btRigidBody*> bodies_;
  bool ordered_ = true;  // bodies_ is in Bullet's order
};

}  // namespace engine
