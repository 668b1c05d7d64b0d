#pragma once
// Contacts for the shapes that meet most: a character's capsule against a mesh's
// triangles and against boxes, from the nearest points of its axis and the other shape,
// and a trigger's box against triangles, which only needs to know whether it meets one.
// They take the place of Bullet's general convex test (and its search for how deep two
// shapes overlap), which costs many times as much.
class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine {

void UseShapeContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

}  // namespace engine
