#pragma once
// Values a collider's shape or a rigid body's settings are made from.
#include <cstring>

namespace engine {

class Component;

// Has the live physics world rebuild the Bullet objects of `part`'s object before its
// next step or cast; nothing when there is no physics world or `part` is not in it.
void Reshape(const Component& part);

// Stores `value` in `slot` and reshapes `part` when it changed, bit for bit: a value
// written again (a NaN included) rebuilds nothing, so a fault is not logged again.
template <class V>
void SetPhysicsValue(const Component& part, V& slot, const V& value) {
  if (std::memcmp(&slot, &value, sizeof(V)) == 0) return;
  slot = value;
  Reshape(part);
}

}  // namespace engine
