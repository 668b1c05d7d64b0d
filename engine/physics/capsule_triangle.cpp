/*
 * Computes contacts between a capsule and a triangle from the nearest points of the capsule's axis
 * and the triangle, in place of Bullet's own algorithm for that pair. UseCapsuleTriangleContacts()
 * registers a factory with the dispatcher, which calls it to make an algorithm for a pair. The
 * algorithm's processCollision() brings both shapes into world space, lets Touch() work out a
 * single contact, and adds it to the manifold if it is near enough. The manifold is either
 * borrowed from the caller or created and released here.
 */
#include "engine/physics/capsule_triangle.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <glm/geometric.hpp>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/segment_triangle.h"

namespace engine {
namespace {
// Nearer than this, the axis touches the triangle and the face gives the direction.
constexpr float kTouching = 1e-6f;

// The two points lie on one line along the normal, `depth` apart: onCapsule is onTriangle plus
// normal times depth.
struct Contact {
  Vec3 normal;  // from the triangle towards the capsule
  Vec3 onTriangle;
  Vec3 onCapsule;
  float depth;  // below 0: overlapping
};

// `p` and `q` are the ends of the capsule's axis, the centres of its half spheres. With a radius
// of 0.5 and the axis 0.3 from the triangle, the depth is -0.2.
Contact Touch(const Vec3& p, const Vec3& q, float radius, const Vec3 (&corner)[3]) {
  const SegmentTriangleNearest nearest = NearestPoints(p, q, corner[0], corner[1], corner[2]);
  Contact contact;
  // Below this distance the difference of the nearest points is too short to give a direction, and
  // dividing by it could divide by zero.
  if (nearest.distance > kTouching) {
    contact.normal = (nearest.onSegment - nearest.onTriangle) / nearest.distance;
    contact.onTriangle = nearest.onTriangle;
    contact.depth = nearest.distance - radius;
  } else {
    // The axis runs through the face: push out on the side of the capsule's middle,
    // as deep as its deeper end lies.
    Vec3 normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
    // The cross product's sign depends on the order of the corners. Flipping it towards the axis's
    // midpoint makes the triangle two-sided.
    if (glm::dot(normal, (p + q) * 0.5f - corner[0]) < 0) normal = -normal;
    // Signed heights of both ends over the triangle's plane. With p at 0.4, q at -0.1 and a radius
    // of 0.5, q is the deeper end and the depth is -0.6, enough to lift the whole capsule clear of
    // the plane.
    const float dp = glm::dot(normal, p - corner[0]), dq = glm::dot(normal, q - corner[0]);
    const Vec3& deeper = dp < dq ? p : q;
    const float below = std::min(dp, dq);
    contact.normal = normal;
    // The deeper end projected onto the plane; this point can lie beyond the triangle's edges.
    contact.onTriangle = deeper - normal * below;
    contact.depth = below - radius;
  }
  contact.onCapsule = contact.onTriangle + contact.normal * contact.depth;
  return contact;
}

// Expects the capsule as the first body and the triangle as the second, since the casts in
// processCollision() are unchecked. The factory is registered for that order alone.
class CapsuleTriangleAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                           const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(info.m_manifold) {
    // When a mesh is tested triangle by triangle, its algorithm passes in one manifold that the
    // triangles share. Without one, this object makes its own and remembers that it must release
    // it.
    if (!manifold_) {
      manifold_ =
          m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
      ownManifold_ = true;
    }
  }
  ~CapsuleTriangleAlgorithm() override {
    if (ownManifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* capsuleWrap,
                        const btCollisionObjectWrapper* triangleWrap, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
    // Has to come before addContactPoint(), which writes into the manifold set here.
    result->setPersistentManifold(manifold_);

    const btTransform& capsulePose = capsuleWrap->getWorldTransform();
    // Bullet's half height covers only the straight part, so these are the centres of the end
    // spheres. A half height of 0.5 along y gives (0, 0.5, 0) and (0, -0.5, 0) before the pose is
    // applied; at 0 both fall together and the capsule acts as a sphere.
    btVector3 axis(0, 0, 0);
    axis[capsule->getUpAxis()] = capsule->getHalfHeight();
    const Vec3 p = FromBullet(capsulePose * axis), q = FromBullet(capsulePose * -axis);
    const btTransform& trianglePose = triangleWrap->getWorldTransform();
    const Vec3 corner[3] = {FromBullet(trianglePose * triangle->m_vertices1[0]),
                            FromBullet(trianglePose * triangle->m_vertices1[1]),
                            FromBullet(trianglePose * triangle->m_vertices1[2])};
    // The squared length of the face normal is zero when the corners lie on a line. Touch() would
    // normalise that zero vector and produce NaNs.
    if (glm::dot(glm::cross(corner[1] - corner[0], corner[2] - corner[0]),
                 glm::cross(corner[1] - corner[0], corner[2] - corner[0])) <= 0)
      return;  // a sliver with no face

    // The triangle's collision margin is counted into the capsule's radius, so contact starts that
    // much earlier while onTriangle stays on the bare face.
    const Contact contact = Touch(p, q, capsule->getRadius() + triangle->getMargin(), corner);
    // Points slightly apart are kept too, with a positive depth, so a contact exists just before
    // the surfaces meet. With a reach of 0.02, a depth of 0.01 is added and one of 0.02 is not.
    const float reach =
        manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    if (contact.depth >= reach) return;
    // Bullet wants the normal on the manifold's second body and the point on its surface
    // (a mesh's manifold holds the mesh second).
    if (manifold_->getBody1() == triangleWrap->getCollisionObject())
      result->addContactPoint(ToBullet(contact.normal), ToBullet(contact.onTriangle),
                              contact.depth);
    else
      result->addContactPoint(ToBullet(-contact.normal), ToBullet(contact.onCapsule),
                              contact.depth);
    // A borrowed manifold may also hold points from the mesh's other triangles, so refreshing it
    // is left to its owner.
    if (ownManifold_) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of 1 means the whole motion is free: this algorithm reports no earlier impact.
    return 1;
  }

  // A borrowed manifold is listed by its owner; adding it here too would report it twice.
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (ownManifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_;
  // True only if the constructor obtained the manifold itself; it governs release, refresh and
  // listing.
  bool ownManifold_ = false;
};

struct CreateCapsuleTriangle : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    // Bullet returns an algorithm's memory to the dispatcher, so it must come from there and not
    // from plain new. The object is then constructed in place.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleTriangleAlgorithm));
    return new (memory) CapsuleTriangleAlgorithm(info, body0, body1);
  }
};
}  // namespace

// Call this before the dispatcher handles collisions, because pairs that already have an algorithm
// keep it. The factory is static since the dispatcher stores only its address; it has no state of
// its own, so several dispatchers can share it.
void UseCapsuleTriangleContacts(btCollisionDispatcher& dispatcher) {
  // A mesh hands its triangles to the convex shape's test capsule first.
  static CreateCapsuleTriangle create;
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE,
                                         &create);
}

}  // namespace engine
