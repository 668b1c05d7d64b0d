#include "engine/physics/dynamics_world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace engine {
namespace {
bool Simulated(const btRigidBody& body) {
  return !body.isStaticOrKinematicObject();
}

// Bullet's island marking, over the bodies it simulates. Scenery and kinematic objects
// are never part of an island: Bullet gives them none and asks nothing of them (their
// marks stay as they start, or as the solver leaves them, which Bullet reads as it
// reads those it would write).
class SimulatedIslands : public btSimulationIslandManager {
 public:
  explicit SimulatedIslands(DynamicsWorld& world) : world_(world) {}

  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    int index = 0;
    for (btRigidBody* body : world_.bodies()) {
      if (!Simulated(*body)) continue;
      body->setIslandTag(index++);
      body->setCompanionId(-1);
      body->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld*) override {
    int index = 0;
    for (btRigidBody* body : world_.bodies()) {
      if (!Simulated(*body)) continue;
      body->setIslandTag(getUnionFind().find(index));
      getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
      body->setCompanionId(-1);
      ++index;
    }
  }

 private:
  DynamicsWorld& world_;
};
}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  m_islandManager = new (btAlignedAlloc(sizeof(SimulatedIslands), 16)) SimulatedIslands(*this);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (btRigidBody* body = btRigidBody::upcast(object)) bodies_.push_back(body);
  ordered_ = false;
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
  std::erase(bodies_, object);
  ordered_ = false;  // Bullet moves its last object into the place of the one removed
}

const std::vector<btRigidBody*>& DynamicsWorld::bodies() {
  if (!ordered_)
    std::sort(bodies_.begin(), bodies_.end(), [](const btRigidBody* a, const btRigidBody* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
  ordered_ = true;
  return bodies_;
}

void DynamicsWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
  for (btRigidBody* body : bodies())
    if (Simulated(*body) && body->isActive()) updateSingleAabb(body);
}

// Bullet reads every object here too, for the kinematic bodies (which it does not count
// among its moving ones) to note their poses, from which their velocities follow.
void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  for (btRigidBody* body : bodies())
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(timeStep);
}

}  // namespace engine
