#pragma once
// Which colliders overlap a trigger, and the callbacks when that changes; internal to
// the physics world.
#include <cstdint>
#include <vector>

#include "engine/base/snapshot_stack.h"

#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Component;

class TriggerTracker {
 public:
  struct Pair {
    Pair(Collider* a, Collider* b);
    Collider* a;  // the lower collider id
    Collider* b;
    // Their ids, kept here so that sorting reads no collider.
    uint64_t aId, bId;
  };

  // This step's overlaps (any order, repeats allowed) replace the last step's: enter
  // for new pairs, stay for lasting ones, exit for ended ones, in collider id order.
  void Update(std::vector<Pair>& overlaps);
  // `collider` left the world: its pairs end now, with exits.
  void Forget(const Collider& collider);
  // Drops every pair without callbacks (the world is going away).
  void Clear() { pairs_.clear(); }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Ref<Collider> a, b;
  };
  bool Holds(const Collider& a, const Collider& b) const;
  void Deliver(Kind kind, Collider& a, Collider& b);
  void DeliverTo(Kind kind, Collider& self, Collider& other);

  std::vector<Pair> pairs_;  // sorted by (a id, b id)
  std::vector<Event> events_;
  // The components a delivery calls (a callback may end a contact, and so deliver again).
  SnapshotStack<Ref<Component>> receivers_;
};

}  // namespace engine
