#include "engine/physics/dynamics_world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace engine {
namespace {
// Removing an object moves the last one into its place in Bullet's list.
template <class Object>
void InBulletsOrder(std::vector<Object*>& objects) {
  std::sort(objects.begin(), objects.end(), [](const Object* a, const Object* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
}
// Bullet's island marking, over the bodies it simulates. Scenery and kinematic objects
// are never part of an island: Bullet gives them none and asks nothing of them (their
// marks stay as they start, or as the solver leaves them, which Bullet reads as it
// reads those it would write).
class SimulatedIslands : public btSimulationIslandManager {
 public:
  explicit SimulatedIslands(std::vector<btRigidBody*>& bodies) : bodies_(bodies) {}

  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    InBulletsOrder(bodies_);
    int index = 0;
    for (btRigidBody* body : bodies_) {
      if (body->isStaticOrKinematicObject()) continue;
      body->setIslandTag(index++);
      body->setCompanionId(-1);
      body->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld*) override {
    int index = 0;
    for (btRigidBody* body : bodies_) {
      if (body->isStaticOrKinematicObject()) continue;
      body->setIslandTag(getUnionFind().find(index));
      getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
      body->setCompanionId(-1);
      ++index;
    }
  }

 private:
  std::vector<btRigidBody*>& bodies_;
};
}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  m_islandManager = new (btAlignedAlloc(sizeof(SimulatedIslands), 16)) SimulatedIslands(bodies_);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (!(object->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT))
    moving_.push_back(object);
  if (btRigidBody* body = btRigidBody::upcast(object)) bodies_.push_back(body);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
  Forget(object);
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  Forget(body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::Forget(btCollisionObject* object) {
  std::erase(moving_, object);
  std::erase(bodies_, object);
}

void DynamicsWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
  InBulletsOrder(moving_);
  for (btCollisionObject* object : moving_)
    if (object->isActive()) updateSingleAabb(object);
}

// Bullet reads every object here too, for the kinematic bodies (which it does not count
// among its moving ones) to note their poses, from which their velocities follow.
void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  InBulletsOrder(bodies_);
  for (btRigidBody* body : bodies_)
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
}

}  // namespace engine
