#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/cast_query.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/physics_entry.h"
#include "engine/physics/physics_value.h"
#include "engine/physics/shape_contacts.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
PhysicsWorld* livePhysics = nullptr;
constexpr float kLongestRay = 1e5f;

// Whether a cast may hit `object`: a solid (or a trigger, if asked for) outside the
// ignored object's tree.
bool Passes(const btCollisionObject& object, const CastFilter& filter) {
  if (!filter.includeTriggers &&
      (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
    return false;
  const ColliderHandle* handle = PhysicsEntry::HandleOf(object);
  if (!handle || handle->colliders.empty()) return false;
  return !filter.ignore ||
         !handle->colliders.front()->transform().IsChildOf(filter.ignore->transform());
}

// The nearest hit that the filter lets through, with the collider that was hit.
struct FilteredRayCallback : btCollisionWorld::ClosestRayResultCallback {
  FilteredRayCallback(const btVector3& from, const btVector3& to, const CastFilter& f)
      : ClosestRayResultCallback(from, to), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Passes(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }

  const CastFilter& filter;
  int childIndex = -1;
};

// The same for a ball swept along a segment.
struct FilteredSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  FilteredSweepCallback(const btVector3& from, const btVector3& to, const CastFilter& f)
      : ClosestConvexResultCallback(from, to), filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Passes(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }

  const CastFilter& filter;
  int childIndex = -1;
};

// Pairs within one owner (a body's own trigger against its own shape, say) are never
// reported, so they are dropped before Bullet tests them at all.
struct SameOwnerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const ColliderHandle* h0 =
        PhysicsEntry::HandleOf(*static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ColliderHandle* h1 =
        PhysicsEntry::HandleOf(*static_cast<const btCollisionObject*>(p1->m_clientObject));
    return !h0 || !h1 || h0->owner != h1->owner;
  }
};
// An object that has not moved since the last step's contacts were found.
bool AtRest(const btCollisionObject& object) {
  const ColliderHandle* handle = PhysicsEntry::HandleOf(object);
  return handle && !handle->moved;
}

// Two objects at rest keep the contacts found when one of them last moved: testing
// them again (a trap's cords against the ground, a horse standing on it) would find
// the same ones.
void TestUnlessAtRest(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  if (pair.m_algorithm &&
      AtRest(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) &&
      AtRest(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
    return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  SameOwnerFilter sameOwner;
  CastQuery casts{broadphase};
  // Outliving the entries, which leave them as they go.
  EntryLists lists;
  // In the order objects joined, so that every run builds and steps alike.
  std::vector<std::unique_ptr<PhysicsEntry>> entries;
  std::unordered_map<const SceneObject*, PhysicsEntry*> byObject;
  TriggerTracker triggers;
  std::vector<TriggerTracker::Pair> overlaps;
  bool marked = true;  // an entry is dirty, or one came or went
  // The entries with a rigid body, gathered by Prepare when entries change.
  std::vector<PhysicsEntry*> bodies;
  int restingLeaves = 0;  // the most the resting objects' tree held when balanced

  PhysicsEntry& EntryFor(SceneObject& object) {
    PhysicsEntry*& slot = byObject[&object];
    if (!slot) {
      entries.push_back(std::make_unique<PhysicsEntry>(object, lists));
      slot = entries.back().get();
    }
    return *slot;
  }

  PhysicsEntry* Find(const SceneObject& object) {
    auto it = byObject.find(&object);
    return it == byObject.end() ? nullptr : it->second;
  }

  // Rebuilds `entry` at once (or drops it when nothing is left), so no Bullet object
  // outlives the component it was made from.
  void Rebuild(PhysicsEntry& entry) {
    marked = true;  // the bodies are gathered again
    if (!entry.empty()) {
      entry.Build(dynamics);
      return;
    }
    entry.Teardown(dynamics);
    byObject.erase(&entry.object());
    entries.erase(
        std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.get() == &entry; }));
  }

  // The objects under `root` may move with another body now.
  void MarkDescendants(const SceneObject& root) {
    for (auto& e : entries)
      if (&e->object() != &root && e->object().transform().IsChildOf(root.transform())) Mark(*e);
  }

  // Brings Bullet up to date with the scene: new or removed components, changed shapes
  // and body settings (which mark their entries), and moved objects. Moved objects come
  // from the entries' own list, so a cast after nothing moved, or after a few objects
  // did, reads no other entry.
  void Prepare() {
    if (marked) {
      bodies.clear();
      for (auto& e : entries) {
        if (e->dirty) e->Build(dynamics);
        if (e->body) bodies.push_back(e.get());
      }
    }
    marked = false;
    // By index: an entry that moves while another syncs joins the end.
    std::vector<PhysicsEntry*>& moved = lists.moved;
    for (size_t i = 0; i < moved.size(); ++i)
      if (!moved[i]->SyncFromTransform(dynamics)) moved[i]->Build(dynamics);
    for (PhysicsEntry* e : moved) e->Unlist();
    moved.clear();
  }
  void Mark(PhysicsEntry& entry) {
    entry.dirty = true;
    marked = true;
  }

  // Bullet moves the objects that stay put into a tree of their own, one insertion at
  // a time, which builds it half again as deep as a balanced one; every cast walks it.
  // Objects that move now and then leave it and come back, so it is balanced when it
  // grows past its size at the last balance (as a level settles), not at every change.
  void BalanceRestingTree() {
    btDbvt& resting = broadphase.m_sets[1];
    if (resting.m_leaves <= restingLeaves) return;
    restingLeaves = resting.m_leaves;
    resting.optimizeTopDown();
  }

  void CollectOverlaps() {
    overlaps.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const int flags = m->getBody0()->getCollisionFlags() | m->getBody1()->getCollisionFlags();
      if (!(flags & btCollisionObject::CF_NO_CONTACT_RESPONSE)) continue;
      const ColliderHandle* h0 = PhysicsEntry::HandleOf(*m->getBody0());
      const ColliderHandle* h1 = PhysicsEntry::HandleOf(*m->getBody1());
      if (!h0 || !h1 || h0->owner == h1->owner) continue;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& point = m->getContactPoint(k);
        if (point.getDistance() > 0) continue;
        Collider* a = h0->At(point.m_index0);
        Collider* b = h1->At(point.m_index1);
        if (!a || !b || (!a->isTrigger() && !b->isTrigger())) continue;
        if (a->id() > b->id()) std::swap(a, b);
        // A manifold's points mostly join the same two colliders: one entry will do.
        if (!overlaps.empty() && overlaps.back().a == a && overlaps.back().b == b) continue;
        overlaps.emplace_back(a, b);
      }
    }
  }
};

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->dynamics.setGravity(ToBullet(gravity_));
  impl_->dynamics.getPairCache()->setOverlapFilterCallback(&impl_->sameOwner);
  impl_->dispatcher.setNearCallback(&TestUnlessAtRest);
  UseShapeContacts(impl_->dispatcher, impl_->config);
  impl_->dynamics.setForceUpdateAllAabbs(false);
  livePhysics = this;
  world_.AddSystem(this);
  // Components that were already live join now.
  for (Component* c : world_.AllComponents()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c)) Add(*body);
    if (auto* collider = dynamic_cast<Collider*>(c)) Add(*collider);
  }
}

PhysicsWorld::~PhysicsWorld() {
  impl_->triggers.Clear();
  for (auto& e : impl_->entries) e->Teardown(impl_->dynamics);
  if (World::exists() && &World::current() == &world_) world_.RemoveSystem(this);
  if (livePhysics == this) livePhysics = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
  return livePhysics;
}

void PhysicsWorld::Add(Collider& collider) {
  PhysicsEntry& entry = impl_->EntryFor(collider.gameObject());
  if (std::find(entry.colliders.begin(), entry.colliders.end(), &collider) != entry.colliders.end())
    return;
  entry.colliders.push_back(&collider);
  impl_->Mark(entry);
}

void PhysicsWorld::Remove(Collider& collider) {
  PhysicsEntry* entry = impl_->Find(collider.gameObject());
  if (!entry) return;
  auto& list = entry->colliders;
  auto it = std::find(list.begin(), list.end(), &collider);
  if (it == list.end()) return;
  list.erase(it);
  impl_->Rebuild(*entry);
  impl_->triggers.Forget(collider);
}

void PhysicsWorld::Reshape(const Component& part) {
  PhysicsEntry* entry = impl_->Find(part.gameObject());
  if (!entry) return;
  const auto& colliders = entry->colliders;
  if (entry->body == &part ||
      std::find(colliders.begin(), colliders.end(), &part) != colliders.end())
    impl_->Mark(*entry);
}

void Reshape(const Component& part) {
  if (livePhysics) livePhysics->Reshape(part);
}

void PhysicsWorld::Add(Rigidbody& body) {
  PhysicsEntry& entry = impl_->EntryFor(body.gameObject());
  if (entry.body) return;
  entry.body = &body;
  impl_->Mark(entry);
  impl_->MarkDescendants(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
  PhysicsEntry* entry = impl_->Find(body.gameObject());
  if (!entry || entry->body != &body) return;
  entry->body = nullptr;
  SceneObject& object = body.gameObject();
  impl_->Rebuild(*entry);
  impl_->MarkDescendants(object);
}

void PhysicsWorld::FixedStep(float dt) {
  const auto start = std::chrono::steady_clock::now();
  impl_->Prepare();
  for (PhysicsEntry* e : impl_->bodies) e->PushBodyState(dt);
  impl_->dynamics.stepSimulation(dt, 0, dt);
  impl_->BalanceRestingTree();
  for (PhysicsEntry* e : impl_->lists.flagged) e->ClearMoved();
  impl_->lists.flagged.clear();
  for (PhysicsEntry* e : impl_->bodies) e->PullBodyState(impl_->dynamics);
  impl_->CollectOverlaps();
  // Before the trigger callbacks: what they do is the game's time, not the physics'.
  stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  impl_->triggers.Update(impl_->overlaps);
}

namespace {
// A cast's hit on a collision object: the collider of the compound's child it struck.
RaycastHit HitOf(const btCollisionObject& object, int childIndex, const btVector3& point,
                 const btVector3& normal, float distance) {
  RaycastHit hit;
  hit.point = FromBullet(point);
  hit.normal = FromBullet(normal.normalized());
  hit.distance = distance;
  hit.collider = PhysicsEntry::HandleOf(object)->At(childIndex);
  return hit;
}
}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                           float maxDistance, const CastFilter& filter) {
  impl_->Prepare();
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * reach);
  FilteredRayCallback callback(from, to, filter);
  impl_->casts.Ray(from, to, callback);
  if (!callback.hasHit()) return false;
  hit = HitOf(*callback.m_collisionObject, callback.childIndex, callback.m_hitPointWorld,
              callback.m_hitNormalWorld, callback.m_closestHitFraction * reach);
  return true;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                              RaycastHit& hit, float maxDistance, const CastFilter& filter) {
  impl_->Prepare();
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * reach);
  btSphereShape ball(radius);
  FilteredSweepCallback callback(from, to, filter);
  impl_->casts.Sweep(ball, btTransform(btQuaternion::getIdentity(), from),
                     btTransform(btQuaternion::getIdentity(), to), callback);
  if (!callback.hasHit()) return false;
  hit = HitOf(*callback.m_hitCollisionObject, callback.childIndex, callback.m_hitPointWorld,
              callback.m_hitNormalWorld, callback.m_closestHitFraction * reach);
  return true;
}

}  // namespace engine
