#include "engine/physics/dynamics_world.h"

#include <algorithm>

namespace engine {

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (!(object->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT))
    moving_.push_back(object);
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
}

void DynamicsWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
  // Removing an object moves the last one into its place in Bullet's list.
  std::sort(moving_.begin(), moving_.end(), [](btCollisionObject* a, btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btCollisionObject* object : moving_)
    if (object->isActive()) updateSingleAabb(object);
}

}  // namespace engine
