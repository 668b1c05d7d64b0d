/*
 * Compares each step's overlapping pairs with those of the step before and tells the components on
 * both objects what began, lasted or ended. Update sorts the new pairs, merges them with the
 * sorted stored list into events, stores the new list and only then makes the calls. Forget ends a
 * collider's pairs outside that rhythm, even from inside a callback. Both go through Deliver,
 * which calls DeliverTo once for each side.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// The order of `pairs_`: the sort, the merge and the binary search all depend on this one
// comparison.
bool Before(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) {
  if (x.aId != y.aId) return x.aId < y.aId;
  return x.bId < y.bId;
}
bool Same(const TriggerTracker::Pair& x, const TriggerTracker::Pair& y) {
  return x.a == y.a && x.b == y.b;
}
}  // namespace

TriggerTracker::Pair::Pair(Collider* a, Collider* b) : a(a), b(b), aId(a->id()), bId(b->id()) {}

void TriggerTracker::Update(std::vector<Pair>& overlaps) {
  std::sort(overlaps.begin(), overlaps.end(), Before);
  overlaps.erase(std::unique(overlaps.begin(), overlaps.end(), Same), overlaps.end());
  events_.clear();
  size_t i = 0, j = 0;
  // A merge of two sorted lists. Stored (1,2), (1,3) against new (1,3), (2,4) gives exit (1,2),
  // stay (1,3), enter (2,4).
  while (i < pairs_.size() || j < overlaps.size()) {
    if (j == overlaps.size() || (i < pairs_.size() && Before(pairs_[i], overlaps[j]))) {
      events_.push_back({Kind::Exit, pairs_[i].a, pairs_[i].b});
      ++i;
    } else if (i == pairs_.size() || Before(overlaps[j], pairs_[i])) {
      events_.push_back({Kind::Enter, overlaps[j].a, overlaps[j].b});
      ++j;
    } else {
      events_.push_back({Kind::Stay, overlaps[j].a, overlaps[j].b});
      ++i, ++j;
    }
  }
  // The new list is in place before any callback runs, so Holds and Forget see this step's pairs.
  // The caller's vector is left with the last step's.
  pairs_.swap(overlaps);
  // A callback may end pairs (deactivating a collider); those get no further calls.
  for (size_t e = 0; e < events_.size(); ++e) {
    Collider* a = events_[e].a.get();
    Collider* b = events_[e].b.get();
    if (!a || !b) continue;
    // An exit's pair has already left `pairs_`, so only enter and stay are looked up.
    if (events_[e].kind != Kind::Exit && !Holds(*a, *b)) continue;
    Deliver(events_[e].kind, *a, *b);
  }
}

// `pairs_` holds plain pointers, so this must run while the collider still exists.
void TriggerTracker::Forget(const Collider& collider) {
  std::vector<Event> ended;
  for (const Pair& p : pairs_)
    if (p.a == &collider || p.b == &collider) ended.push_back({Kind::Exit, p.a, p.b});
  if (ended.empty()) return;
  // Erased before the calls, so a callback that forgets the same collider again finds no pairs and
  // sends no second exit.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                              [&](const Pair& p) { return p.a == &collider || p.b == &collider; }),
               pairs_.end());
  for (Event& e : ended)
    if (e.a && e.b) Deliver(Kind::Exit, *e.a, *e.b);
}

bool TriggerTracker::Holds(const Collider& a, const Collider& b) const {
  const Pair key(const_cast<Collider*>(&a), const_cast<Collider*>(&b));
  return std::binary_search(pairs_.begin(), pairs_.end(), key, Before);
}

// The trigger's own object hears of the contact first.
void TriggerTracker::Deliver(Kind kind, Collider& a, Collider& b) {
  // With two triggers, or none, `a` goes first.
  const bool bFirst = b.isTrigger() && !a.isTrigger();
  DeliverTo(kind, bFirst ? b : a, bFirst ? a : b);
  DeliverTo(kind, bFirst ? a : b, bFirst ? b : a);
}

void TriggerTracker::DeliverTo(Kind kind, Collider& self, Collider& other) {
  SceneObject& object = self.gameObject();
  if (!object.activeInHierarchy()) return;
  // Indexed by Kind, so the order must stay enter, stay, exit.
  static constexpr Component::Hook kHooks[] = {
      Component::kTriggerEnterHook, Component::kTriggerStayHook, Component::kTriggerExitHook};
  const Component::Hook hook = kHooks[static_cast<int>(kind)];
  const auto& components = object.components();
  if (std::none_of(components.begin(), components.end(),
                   [&](const auto& c) { return !c->idle(hook); }))
    return;
  Ref<Collider> otherAlive(&other);
  // A callback may add or remove components; the ones present now are called.
  SnapshotStack<Ref<Component>>::Scope scope(receivers_);
  std::vector<Ref<Component>>& receivers = scope.list();
  for (auto& c : components)
    if (!c->idle(hook)) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    // An earlier receiver may have destroyed this component or the other collider.
    if (!c || !otherAlive) continue;
    switch (kind) {
      case Kind::Enter:
        Guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
        break;
      case Kind::Stay:
        Guarded(c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
        break;
      case Kind::Exit:
        Guarded(c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
        break;
    }
  }
}

}  // namespace engine
