#pragma once
// The Bullet objects of one scene object; internal to the physics world.
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class SceneObject;

// What a Bullet collision object's user pointer leads to: the colliders it is made of,
// by child shape index.
struct ColliderHandle {
  std::vector<Collider*> colliders;
  // The rigid body the colliders move with (or their object, if none): contacts
  // within one owner are not reported.
  const void* owner = nullptr;
  // Whether the object moved (or was made) since the last step's contacts were found.
  bool moved = true;
  Collider* At(int childIndex) const;
};

// Collision filter groups. Objects with a rigid body (their own or an ancestor's) meet
// everything; static scenery meets only those.
constexpr int kBodyGroup = 1 << 6;
constexpr int kStaticGroup = 1 << 7;

class PhysicsEntry;

// The physics world's lists that entries put themselves on (and take themselves off as
// they go), so that the world's passes read only the entries concerned.
struct EntryLists {
  std::vector<PhysicsEntry*> moved;    // whose transforms moved since they were synced
  std::vector<PhysicsEntry*> flagged;  // whose objects count as moved at the next step
};

// One scene object's rigid body and colliders. The solid colliders of an object with a
// rigid body make up the body's shape; every other collider (triggers, static scenery)
// is a collision object of its own that follows the transform.
class PhysicsEntry : private TransformListener {
 public:
  PhysicsEntry(SceneObject& object, EntryLists& lists);
  ~PhysicsEntry();
  PhysicsEntry(const PhysicsEntry&) = delete;
  PhysicsEntry& operator=(const PhysicsEntry&) = delete;

  SceneObject& object() const { return object_; }
  Rigidbody* body = nullptr;
  std::vector<Collider*> colliders;  // the enabled ones, in the order they joined
  bool dirty = true;                 // its components, a shape or a body setting changed: rebuild
  bool empty() const { return !body && colliders.empty(); }

  void Build(btDiscreteDynamicsWorld& world);
  void Teardown(btDiscreteDynamicsWorld& world);
  // Moves the Bullet objects to the transform if it moved (a teleport for a simulated
  // body, which keeps its velocity); false when it was scaled and needs a build. A
  // scale changes the transform's version, so it is looked at only then.
  bool SyncFromTransform(btDiscreteDynamicsWorld& world);
  // Before the step: the component's velocity and gathered forces into the body.
  void PushBodyState(float dt);
  // After the step: a simulated body's pose and velocity back into the scene.
  void PullBodyState(btDiscreteDynamicsWorld& world);
  // After the step's contacts are found: nothing has moved since. Taken off the
  // flagged list, which the caller empties.
  void ClearMoved();
  // Taken off the moved list, which the caller empties.
  void Unlist() { listed_ = false; }

  static const ColliderHandle* HandleOf(const btCollisionObject& object);

 private:
  struct Standalone;
  void Moved(Transform& transform) override;
  void Gone(Transform& transform) override;
  bool simulated() const;
  void BuildStandalone(btDiscreteDynamicsWorld& world, Collider& collider, const Rigidbody* mover);
  void BuildBody(btDiscreteDynamicsWorld& world, const std::vector<Collider*>& solids);
  void MoveTo(btDiscreteDynamicsWorld& world, const Vec3& position, const Quat& rotation,
              bool teleportBody);

  // Puts the entry on the flagged list: its objects count as moved at the next step.
  void Flag();

  SceneObject& object_;
  EntryLists& lists_;
  bool listed_ = false;    // in lists_.moved
  bool flagged_ = false;   // in lists_.flagged
  bool listening_ = true;  // the transform is still there to hear from
  std::vector<std::unique_ptr<Standalone>> standalone_;
  std::vector<std::unique_ptr<btCollisionShape>> bodyParts_;
  std::unique_ptr<btCollisionShape> bodyShape_;
  std::unique_ptr<btRigidBody> rigid_;
  Vec3 bodyCentre_{0.0f};  // where the body stands off the object (scaled), if anywhere
  ColliderHandle bodyHandle_;
  Vec3 scale_{1.0f};
  Vec3 position_{0.0f};
  unsigned syncedVersion_ = 0;  // the transform's version position_ was read at
  Quat rotation_{1, 0, 0, 0};
  Vec3 contactPosition_{0.0f};  // where the contacts were last found
  Quat contactRotation_{1, 0, 0, 0};
};

}  // namespace engine
