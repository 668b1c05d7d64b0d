#pragma once

namespace engine {

// Colliders and rigid bodies, for content and the state dump.
void RegisterPhysicsTypes();

}  // namespace engine
