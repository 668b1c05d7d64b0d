#pragma once
// Contacts with a mesh's triangles for the shapes that meet the ground most: a
// character's capsule, from the nearest points of its axis and the triangle, and a
// trigger's box, which only needs to know whether it meets the triangle. They take the
// place of Bullet's general convex test, which costs far more for each triangle.
class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine {

void UseTriangleContacts(btCollisionDispatcher& dispatcher,
                         btCollisionConfiguration& configuration);

}  // namespace engine
