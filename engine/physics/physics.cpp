/*
 * Screens the arguments of physics queries and passes them to the current world, with directions
 * brought to unit length. A segment cast, and a sphere cast of radius zero, go through Raycast and
 * its checks.
 */
#include "engine/physics/physics.h"

#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_bound.h"

namespace engine::Physics {

Vec3 gravity() {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
             const CastFilter& filter) {
  PhysicsWorld* world = PhysicsWorld::current();
  // Written as !(maxDistance > 0) so that NaN is refused too. A direction shorter than about 1e-6
  // is refused before normalize would divide by its length.
  if (!world || glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0)) return false;
  return world->Raycast(origin, glm::normalize(direction), hit, maxDistance, filter);
}

bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance, const CastFilter& filter) {
  if (radius == 0) return Raycast(origin, direction, hit, maxDistance, filter);
  PhysicsWorld* world = PhysicsWorld::current();
  if (!world || glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0) ||
      !(radius > 0 && radius <= kWorldWidth))
    return false;
  return world->SphereCast(origin, radius, glm::normalize(direction), hit, maxDistance, filter);
}

bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, const CastFilter& filter) {
  // From (0, 0, 0) to (3, 0, 4) the cast reaches 5 units; equal ends give false.
  return Raycast(start, end - start, hit, glm::length(end - start), filter);
}

}  // namespace engine::Physics
