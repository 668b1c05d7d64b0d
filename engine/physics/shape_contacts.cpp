#include "engine/physics/shape_contacts.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <glm/geometric.hpp>

#include "engine/physics/box_triangle.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/segment_box.h"
#include "engine/physics/segment_triangle.h"

namespace engine {
namespace {
// Nearer than this, the axis touches the triangle and the face gives the direction.
constexpr float kTouching = 1e-6f;

struct Contact {
  Vec3 normal;  // from the other shape (a triangle, a box) towards this one
  Vec3 onOther;
  Vec3 onShape;
  float depth;  // below 0: overlapping
};

Contact CapsuleTouch(const Vec3& p, const Vec3& q, float radius, const Vec3 (&corner)[3]) {
  const SegmentTriangleNearest nearest = NearestPoints(p, q, corner[0], corner[1], corner[2]);
  Contact contact;
  if (nearest.distance > kTouching) {
    contact.normal = (nearest.onSegment - nearest.onTriangle) / nearest.distance;
    contact.onOther = nearest.onTriangle;
    contact.depth = nearest.distance - radius;
  } else {
    // The axis runs through the face: push out on the side of the capsule's middle,
    // as deep as its deeper end lies.
    Vec3 normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    if (glm::dot(normal, (p + q) * 0.5f - corner[0]) < 0) normal = -normal;
    const float dp = glm::dot(normal, p - corner[0]), dq = glm::dot(normal, q - corner[0]);
    const Vec3& deeper = dp < dq ? p : q;
    const float below = std::min(dp, dq);
    contact.normal = normal;
    contact.onOther = deeper - normal * below;
    contact.depth = below - radius;
  }
  contact.onShape = contact.onOther + contact.normal * contact.depth;
  return contact;
}

// The corners in the world of a triangle of a mesh at `pose`; false for a sliver with no
// face.
bool Corners(const btTransform& pose, const btVector3* vertices, Vec3 (&corner)[3]) {
  for (int i = 0; i < 3; ++i) corner[i] = FromBullet(pose * vertices[i]);
  const Vec3 face = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
  return glm::dot(face, face) > 0;
}

// Adds `contact` (against `other`) to the manifold, if it comes within reach. Bullet wants
// the normal on the manifold's second body and the point on its surface.
void AddContact(const btPersistentManifold& manifold, btManifoldResult& result,
                const Contact& contact, const btCollisionObject* other) {
  if (contact.depth >=
      manifold.getContactBreakingThreshold() + result.m_closestPointDistanceThreshold)
    return;
  if (manifold.getBody1() == other)
    result.addContactPoint(ToBullet(contact.normal), ToBullet(contact.onOther), contact.depth);
  else
    result.addContactPoint(ToBullet(-contact.normal), ToBullet(contact.onShape), contact.depth);
}

// A shape against one other, into the manifold Bullet hands over (a mesh's pair keeps one
// for all its triangles, a compound's for all its parts) or one of its own.
class ContactAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  ContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(info.m_manifold) {
    if (!manifold_) {
      manifold_ =
          m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
      ownManifold_ = true;
    }
  }
  ~ContactAlgorithm() override {
    if (ownManifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    result->setPersistentManifold(manifold_);
    const bool otherFirst = OtherFirst(*body0);
    const btCollisionObjectWrapper& shapeWrap = otherFirst ? *body1 : *body0;
    const btCollisionObjectWrapper& otherWrap = otherFirst ? *body0 : *body1;
    Contact contact;
    if (!Touch(shapeWrap, otherWrap, contact)) return;
    AddContact(*manifold_, *result, contact, otherWrap.getCollisionObject());
    if (ownManifold_) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (ownManifold_) manifolds.push_back(manifold_);
  }

 protected:
  // Whether Bullet handed over the other shape first (a box before a capsule); the
  // concave algorithm always hands a mesh's triangles over second.
  virtual bool OtherFirst(const btCollisionObjectWrapper&) const { return false; }
  // Where the shape meets the other one, if it comes within reach.
  virtual bool Touch(const btCollisionObjectWrapper& shapeWrap,
                     const btCollisionObjectWrapper& otherWrap, Contact& contact) const = 0;

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
};

// The ends of a capsule's axis, in the space `toSpace` leads into from the world.
void CapsuleEnds(const btCollisionObjectWrapper& capsuleWrap, const btTransform& toSpace, Vec3& p,
                 Vec3& q) {
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap.getCollisionShape());
  const btTransform pose = toSpace * capsuleWrap.getWorldTransform();
  btVector3 axis(0, 0, 0);
  axis[capsule->getUpAxis()] = capsule->getHalfHeight();
  p = FromBullet(pose * axis);
  q = FromBullet(pose * -axis);
}

// The triangles of a mesh under a capsule's box, each met from the nearest points of
// the capsule's axis and the triangle.
struct CapsuleOnTriangles : btTriangleCallback {
  const btCollisionObject* mesh = nullptr;
  btTransform meshPose;
  btVector3 lo, hi;  // the capsule's box in the mesh's space, grown by the reach
  Vec3 p{0.0f}, q{0.0f};
  float radius = 0;  // the capsule's, and the mesh's margin
  btPersistentManifold* manifold = nullptr;
  btManifoldResult* result = nullptr;

  void processTriangle(btVector3* triangle, int part, int index) override {
    if (!TestTriangleAgainstAabb2(triangle, lo, hi)) return;
    Vec3 corner[3];
    if (!Corners(meshPose, triangle, corner)) return;
    if (result->getBody0Internal() == mesh)
      result->setShapeIdentifiersA(part, index);
    else
      result->setShapeIdentifiersB(part, index);
    AddContact(*manifold, *result, CapsuleTouch(p, q, radius, corner), mesh);
  }
};

bool IsMesh(const btCollisionObjectWrapper& wrap) {
  return wrap.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// A capsule against a whole mesh. Bullet's own goes through its general concave
// algorithm, which makes and unmakes a collision algorithm and a triangle shape for each
// triangle it hands over; this meets the same triangles in the same order directly.
class CapsuleMeshAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                       const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(info, body0, body1) {
    const bool meshFirst = IsMesh(*body0);
    manifold_ = m_dispatcher->getNewManifold((meshFirst ? body1 : body0)->getCollisionObject(),
                                             (meshFirst ? body0 : body1)->getCollisionObject());
  }
  ~CapsuleMeshAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    const bool meshFirst = IsMesh(*body0);
    const btCollisionObjectWrapper& capsuleWrap = meshFirst ? *body1 : *body0;
    const btCollisionObjectWrapper& meshWrap = meshFirst ? *body0 : *body1;
    const auto* mesh = static_cast<const btBvhTriangleMeshShape*>(meshWrap.getCollisionShape());
    result->setPersistentManifold(manifold_);
    CapsuleOnTriangles triangles;
    triangles.mesh = meshWrap.getCollisionObject();
    triangles.meshPose = meshWrap.getWorldTransform();
    triangles.manifold = manifold_;
    triangles.result = result;
    const btTransform toMesh = triangles.meshPose.inverse();
    capsuleWrap.getCollisionShape()->getAabb(toMesh * capsuleWrap.getWorldTransform(), triangles.lo,
                                             triangles.hi);
    const btScalar reach = mesh->getMargin() + result->m_closestPointDistanceThreshold;
    triangles.lo -= btVector3(reach, reach, reach);
    triangles.hi += btVector3(reach, reach, reach);
    CapsuleEnds(capsuleWrap, btTransform::getIdentity(), triangles.p, triangles.q);
    triangles.radius =
        static_cast<const btCapsuleShape*>(capsuleWrap.getCollisionShape())->getRadius() +
        mesh->getMargin();
    mesh->processAllTriangles(&triangles, triangles.lo, triangles.hi);
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_;
};

// A trigger's box reports a touch wherever it meets the triangle, at the face's point
// nearest its centre: a trigger wants to know that it overlaps, not how deep.
class TriggerBoxTriangleAlgorithm : public ContactAlgorithm {
 public:
  using ContactAlgorithm::ContactAlgorithm;

 protected:
  bool Touch(const btCollisionObjectWrapper& boxWrap, const btCollisionObjectWrapper& triangleWrap,
             Contact& contact) const override {
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap.getCollisionShape());
    Vec3 corner[3];
    if (!Corners(triangleWrap.getWorldTransform(), triangle->m_vertices1, corner)) return false;
    const float margin = triangle->getMargin();
    const auto* box = static_cast<const btBoxShape*>(boxWrap.getCollisionShape());
    const btTransform toBox = boxWrap.getWorldTransform().inverse();
    Vec3 local[3];
    for (int i = 0; i < 3; ++i) local[i] = FromBullet(toBox * ToBullet(corner[i]));
    if (!BoxMeetsTriangle(FromBullet(box->getHalfExtentsWithMargin()) + Vec3(margin), local[0],
                          local[1], local[2]))
      return false;
    const Vec3 centre = FromBullet(boxWrap.getWorldTransform().getOrigin());
    contact.onOther = NearestOnTriangle(centre, corner[0], corner[1], corner[2]);
    contact.onShape = contact.onOther;
    contact.normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    contact.depth = 0;
    return true;
  }
};

// A capsule against a box (solid or trigger), from the nearest points of its axis and the
// box, or the face its axis leaves the box by the soonest.
class CapsuleBoxAlgorithm : public ContactAlgorithm {
 public:
  using ContactAlgorithm::ContactAlgorithm;

 protected:
  bool OtherFirst(const btCollisionObjectWrapper& first) const override {
    return first.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
  }
  bool Touch(const btCollisionObjectWrapper& capsuleWrap, const btCollisionObjectWrapper& boxWrap,
             Contact& contact) const override {
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap.getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap.getCollisionShape());
    const btTransform& boxPose = boxWrap.getWorldTransform();
    Vec3 p, q;
    CapsuleEnds(capsuleWrap, boxPose.inverse(), p, q);
    const SegmentBoxContact nearest =
        SegmentAgainstBox(p, q, FromBullet(box->getHalfExtentsWithMargin()));
    contact.normal = FromBullet(boxPose.getBasis() * ToBullet(nearest.normal));
    contact.onOther = FromBullet(boxPose * ToBullet(nearest.onBox));
    contact.depth = nearest.distance - capsule->getRadius();
    contact.onShape = contact.onOther + contact.normal * contact.depth;
    return true;
  }
};

template <class Algorithm>
struct Create : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info, body0, body1);
  }
};

// Solid boxes keep Bullet's test: their contacts push.
struct CreateBoxTriangle : Create<TriggerBoxTriangleAlgorithm> {
  btCollisionAlgorithmCreateFunc* solid = nullptr;
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    if (!body0->getCollisionObject()->hasContactResponse())
      return Create::CreateCollisionAlgorithm(info, body0, body1);
    return solid->CreateCollisionAlgorithm(info, body0, body1);
  }
};
}  // namespace

void UseShapeContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
  static Create<CapsuleMeshAlgorithm> capsuleMesh;
  static Create<CapsuleBoxAlgorithm> capsuleBox;
  static CreateBoxTriangle box;
  box.solid =
      configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE,
                                         &capsuleMesh);
  dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                         &capsuleMesh);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE, &box);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &capsuleBox);
}

}  // namespace engine
