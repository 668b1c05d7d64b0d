#include "engine/physics/physics_entry.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
constexpr float kPoseEpsilon = 1e-5f;

// NaN counts as the same as NaN: a scale at fault must not rebuild its entry (and log
// the fault again) at every step.
bool Same(float a, float b, float tolerance) {
  return a == b || std::abs(a - b) <= tolerance || (std::isnan(a) && std::isnan(b));
}
bool SamePose(const Vec3& a, const Vec3& b) {
  return Same(a.x, b.x, kPoseEpsilon) && Same(a.y, b.y, kPoseEpsilon) &&
         Same(a.z, b.z, kPoseEpsilon);
}
// A collider with geometry at fault stays out of the world until its shape or its
// object's scale changes; moves alone are not checked again.
bool LeftOut(const Collider& collider) {
  const std::string fault = collider.GeometryFault();
  if (fault.empty()) return false;
  Log::Error(collider.gameObject().Path() + ": left out of the physics world: " + fault);
  return true;
}
bool SameRotation(const Quat& a, const Quat& b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f;
}
bool AtOrigin(const Vec3& centre) {
  return glm::dot(centre, centre) < 1e-12f;
}
// Where a shape stands whose centre is `centre` (in its object's space, scaled) off an
// object at `pose`.
btTransform AtCentre(const btTransform& pose, const btVector3& centre) {
  return btTransform(pose.getBasis(), pose * centre);
}
// Refreshes the object's box in the broadphase, unless it is the very same: Bullet would
// move it there all the same (a crystal spinning about its own axis keeps its box), and
// keep it among the moving objects, whose tree every step and cast reads.
void RefreshBounds(btCollisionWorld& world, btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold,
                        gContactBreakingThreshold);
  lo -= reach;
  hi += reach;
  for (int i = 0; i < 3; ++i)
    if (lo[i] != proxy->m_aabbMin[i] || hi[i] != proxy->m_aabbMax[i]) {
      world.updateSingleAabb(&object);
      return;
    }
}
btTransform Offset(const Vec3& by) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(by));
}
Vec3 ScaleOf(const SceneObject& object) {
  return glm::max(glm::abs(object.transform().lossyScale()), Vec3(1e-4f));
}
}  // namespace

// A collider of its own. Its object stands at the collider's centre (rather than holding
// the shape in a compound placed there), so Bullet tests the shape itself.
struct PhysicsEntry::Standalone {
  std::unique_ptr<btCollisionShape> shape;
  btVector3 centre;  // in the object's space, scaled
  std::unique_ptr<btCollisionObject> object;
  ColliderHandle handle;
  void Place(const btTransform& pose) { object->setWorldTransform(AtCentre(pose, centre)); }
};

Collider* ColliderHandle::At(int childIndex) const {
  if (colliders.size() == 1) return colliders.front();
  if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size()))
    return colliders[childIndex];
  return colliders.empty() ? nullptr : colliders.front();
}

PhysicsEntry::PhysicsEntry(SceneObject& object, EntryLists& lists)
    : object_(object), lists_(lists) {
  object_.transform().SetListener(this);
}

PhysicsEntry::~PhysicsEntry() {
  if (listening_) object_.transform().SetListener(nullptr);
  if (listed_) std::erase(lists_.moved, this);
  if (flagged_) std::erase(lists_.flagged, this);
}

void PhysicsEntry::Moved(Transform&) {
  if (listed_) return;
  listed_ = true;
  lists_.moved.push_back(this);
}

void PhysicsEntry::Flag() {
  if (flagged_) return;
  flagged_ = true;
  lists_.flagged.push_back(this);
}

void PhysicsEntry::Gone(Transform&) {
  listening_ = false;
}

const ColliderHandle* PhysicsEntry::HandleOf(const btCollisionObject& object) {
  return static_cast<const ColliderHandle*>(object.getUserPointer());
}

bool PhysicsEntry::simulated() const {
  return rigid_ && !rigid_->isKinematicObject();
}

void PhysicsEntry::Build(btDiscreteDynamicsWorld& world) {
  Teardown(world);
  Flag();  // new objects start out moved
  dirty = false;
  scale_ = ScaleOf(object_);
  contactPosition_ = position_ = object_.transform().position();
  contactRotation_ = rotation_ = object_.transform().rotation();
  syncedVersion_ = object_.transform().version();
  std::vector<Collider*> solids;
  const Rigidbody* mover = body;
  for (Transform* t = object_.transform().parent(); t && !mover; t = t->parent())
    if (auto* b = t->gameObject().GetComponent<Rigidbody>(); b && b->enabled()) mover = b;
  for (Collider* c : colliders) {
    if (LeftOut(*c)) continue;
    if (body && !c->isTrigger() && c->canMove())
      solids.push_back(c);
    else
      BuildStandalone(world, *c, mover);
  }
  if (body) BuildBody(world, solids);
}

void PhysicsEntry::BuildStandalone(btDiscreteDynamicsWorld& world, Collider& collider,
                                   const Rigidbody* mover) {
  const bool followsBody = mover != nullptr;
  auto part = std::make_unique<Standalone>();
  part->shape = collider.CreateShape(scale_);
  if (!part->shape) return;
  part->centre = ToBullet(collider.center() * scale_);
  part->handle.colliders = {&collider};
  part->handle.owner = followsBody ? static_cast<const void*>(mover) : &object_;
  part->object = std::make_unique<btCollisionObject>();
  part->object->setCollisionShape(part->shape.get());
  part->Place(ToBullet(position_, rotation_));
  part->object->setUserPointer(&part->handle);
  int flags = part->object->getCollisionFlags();
  if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |=
      followsBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  part->object->setCollisionFlags(flags);
  if (followsBody) {
    part->object->setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(part->object.get(), kBodyGroup, kBodyGroup | kStaticGroup);
  } else {
    // Asleep, as Bullet keeps its static bodies: the step then leaves its bounds alone
    // (a move updates them itself).
    part->object->setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(part->object.get(), kStaticGroup, kBodyGroup);
  }
  standalone_.push_back(std::move(part));
}

void PhysicsEntry::BuildBody(btDiscreteDynamicsWorld& world, const std::vector<Collider*>& solids) {
  for (Collider* c : solids) {
    std::unique_ptr<btCollisionShape> shape = c->CreateShape(scale_);
    if (!shape) continue;
    bodyHandle_.colliders.push_back(c);
    bodyParts_.push_back(std::move(shape));
  }
  bodyHandle_.owner = body;
  const bool kinematic = body->isKinematic();
  const float mass = kinematic ? 0.0f : std::max(body->mass(), 1e-3f);
  btVector3 inertia(0, 0, 0);
  btCollisionShape* shape = nullptr;
  if (bodyParts_.empty()) {
    bodyShape_ = std::make_unique<btEmptyShape>();
    shape = bodyShape_.get();
  } else if (const Vec3& centre = bodyHandle_.colliders.front()->center();
             bodyParts_.size() == 1 && (AtOrigin(centre) || kinematic || body->freezeRotation())) {
    // One shape needs no compound: centred, or on a body that does not turn, which then
    // stands at the shape's centre (a compound would turn it about the object's origin).
    shape = bodyParts_.front().get();
    if (!AtOrigin(centre)) bodyCentre_ = centre * scale_;
  } else {
    auto compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < bodyParts_.size(); ++i)
      compound->addChildShape(Offset(bodyHandle_.colliders[i]->center() * scale_),
                              bodyParts_[i].get());
    bodyShape_ = std::move(compound);
    shape = bodyShape_.get();
  }
  if (!kinematic && !bodyParts_.empty()) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = AtCentre(ToBullet(position_, rotation_), ToBullet(bodyCentre_));
  info.m_linearDamping = std::clamp(body->drag(), 0.0f, 1.0f);
  info.m_angularDamping = std::clamp(body->angularDrag(), 0.0f, 1.0f);
  info.m_friction = 0.5f;
  rigid_ = std::make_unique<btRigidBody>(info);
  if (kinematic)
    rigid_->setCollisionFlags(rigid_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!body->useGravity()) rigid_->setFlags(rigid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (body->freezeRotation()) rigid_->setAngularFactor(0.0f);
  rigid_->setActivationState(DISABLE_DEACTIVATION);
  rigid_->setUserPointer(&bodyHandle_);
  world.addRigidBody(rigid_.get(), kBodyGroup, kBodyGroup | kStaticGroup);
}

void PhysicsEntry::Teardown(btDiscreteDynamicsWorld& world) {
  for (auto& part : standalone_) world.removeCollisionObject(part->object.get());
  standalone_.clear();
  if (rigid_) world.removeRigidBody(rigid_.get());
  rigid_.reset();
  bodyShape_.reset();
  bodyParts_.clear();
  bodyHandle_.colliders.clear();
  bodyCentre_ = Vec3(0.0f);
}

void PhysicsEntry::MoveTo(btDiscreteDynamicsWorld& world, const Vec3& position,
                          const Quat& rotation, bool teleportBody) {
  // Measured from where the contacts were last found, so that a body settling by
  // rounding errors counts as at rest but a slow creep does not.
  const bool moved =
      !SamePose(position, contactPosition_) || !SameRotation(rotation, contactRotation_);
  if (moved) {
    contactPosition_ = position;
    contactRotation_ = rotation;
  }
  bodyHandle_.moved |= moved;
  if (moved) Flag();
  position_ = position;
  rotation_ = rotation;
  syncedVersion_ = object_.transform().version();
  const btTransform pose = ToBullet(position, rotation);
  for (auto& part : standalone_) {
    part->handle.moved |= moved;
    part->Place(pose);
    RefreshBounds(world, *part->object);
  }
  if (rigid_ && teleportBody) {
    const btTransform placed = AtCentre(pose, ToBullet(bodyCentre_));
    rigid_->setWorldTransform(placed);
    rigid_->setInterpolationWorldTransform(placed);
    world.updateSingleAabb(rigid_.get());
  }
}

bool PhysicsEntry::SyncFromTransform(btDiscreteDynamicsWorld& world) {
  const Transform& t = object_.transform();
  if (t.version() == syncedVersion_) return true;  // not moved (nor scaled) since
  if (!SamePose(ScaleOf(object_), scale_)) return false;
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  syncedVersion_ = t.version();
  if (SamePose(position, position_) && SameRotation(rotation, rotation_)) return true;
  MoveTo(world, position, rotation, true);
  return true;
}

void PhysicsEntry::ClearMoved() {
  flagged_ = false;
  bodyHandle_.moved = false;
  for (auto& part : standalone_) part->handle.moved = false;
}

void PhysicsEntry::PushBodyState(float dt) {
  if (!body) return;
  const Vec3 change = body->TakeVelocityChange(dt);
  if (!simulated()) return;
  body->SetVelocity(body->velocity() + change);
  rigid_->setLinearVelocity(ToBullet(body->velocity()));
  rigid_->setAngularVelocity(body->freezeRotation() ? btVector3(0, 0, 0)
                                                    : ToBullet(body->angularVelocity()));
}

void PhysicsEntry::PullBodyState(btDiscreteDynamicsWorld& world) {
  if (!body || !simulated()) return;
  const btTransform& pose = rigid_->getWorldTransform();
  Transform& t = object_.transform();
  const Quat rotation = body->freezeRotation() ? t.rotation() : FromBullet(pose.getRotation());
  const btVector3 origin = pose.getOrigin() - pose.getBasis() * ToBullet(bodyCentre_);
  t.SetPositionAndRotation(FromBullet(origin), rotation);
  body->SetVelocity(FromBullet(rigid_->getLinearVelocity()));
  body->SetAngularVelocity(FromBullet(rigid_->getAngularVelocity()));
  // Where the transform now reads, so that only a move by someone else teleports.
  MoveTo(world, t.position(), t.rotation(), false);
}

}  // namespace engine
