#pragma once
// Capsule against triangle contacts from the nearest points of the capsule's axis and
// the triangle, in place of Bullet's general convex test: a character's capsule on the
// ground meets many triangles a step.
class btCollisionDispatcher;

namespace engine {

void UseCapsuleTriangleContacts(btCollisionDispatcher& dispatcher);

}  // namespace engine
