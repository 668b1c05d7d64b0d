#include "engine/physics/cast_query.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>

namespace engine {
namespace {
// The box around the segment from `a` to `b`, grown by a shape's box `grownLo`..`grownHi`
// about its origin.
struct SegmentBounds {
  SegmentBounds(const btVector3& a, const btVector3& b,
                const btVector3& grownLo = btVector3(0, 0, 0),
                const btVector3& grownHi = btVector3(0, 0, 0))
      : lo(a), hi(a) {
    lo.setMin(b);
    hi.setMax(b);
    lo += grownLo;
    hi += grownHi;
  }
  btVector3 lo, hi;
};

// Hands each object whose box meets the query's to `test`, while the nearest hit so
// far is not at the very start.
template <class Callback, class Test>
struct Candidates : btDbvt::ICollide {
  Candidates(Callback& c, Test t) : callback(c), test(t) {}
  void Process(const btDbvtNode* leaf) override {
    if (callback.m_closestHitFraction == 0) return;
    auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback.needsCollision(object->getBroadphaseHandle())) test(*object);
  }
  Callback& callback;
  Test test;
};

// A ray's hits on a mesh's triangles, reported as Bullet's own ray test reports them.
struct MeshRayHits : btTriangleRaycastCallback {
  MeshRayHits(const btVector3& from, const btVector3& to, btCollisionObject& o,
              btCollisionWorld::RayResultCallback& c)
      : btTriangleRaycastCallback(from, to, c.m_flags), object(o), callback(c) {
    m_hitFraction = c.m_closestHitFraction;
  }
  btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
    btCollisionWorld::LocalShapeInfo where{part, triangle};
    btCollisionWorld::LocalRayResult hit(&object, &where,
                                         object.getWorldTransform().getBasis() * normal, fraction);
    return callback.addSingleResult(hit, true);
  }
  btCollisionObject& object;
  btCollisionWorld::RayResultCallback& callback;
};

// Bullet walks a mesh's tree for a cast with a ray test at every node; the triangles
// under the cast's box come from the tree's far cheaper box walk. The triangle test is
// the same, so is the nearest hit.
void RayThroughMesh(const btVector3& from, const btVector3& to, btCollisionObject& object,
                    btCollisionWorld::RayResultCallback& callback) {
  const btTransform toMesh = object.getWorldTransform().inverse();
  const btVector3 localFrom = toMesh * from, localTo = toMesh * to;
  const SegmentBounds box(localFrom, localTo);
  MeshRayHits hits(localFrom, localTo, object, callback);
  static_cast<btBvhTriangleMeshShape*>(object.getCollisionShape())
      ->processAllTriangles(&hits, box.lo, box.hi);
}

// A shape's sweep against a mesh's triangles, reported as Bullet's own sweep reports it.
struct MeshSweepHits : btTriangleConvexcastCallback {
  MeshSweepHits(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                btCollisionObject& o, btCollisionWorld::ConvexResultCallback& c)
      : btTriangleConvexcastCallback(&shape, from, to, o.getWorldTransform(),
                                     o.getCollisionShape()->getMargin()),
        object(o),
        callback(c) {
    m_hitFraction = c.m_closestHitFraction;
    m_allowedPenetration = 0;
  }
  btScalar reportHit(const btVector3& normal, const btVector3& point, btScalar fraction, int part,
                     int triangle) override {
    if (fraction > callback.m_closestHitFraction) return fraction;
    btCollisionWorld::LocalShapeInfo where{part, triangle};
    btCollisionWorld::LocalConvexResult hit(&object, &where, normal, point, fraction);
    return callback.addSingleResult(hit, true);
  }
  btCollisionObject& object;
  btCollisionWorld::ConvexResultCallback& callback;
};

// The same for a sweep: the triangles under the box the shape sweeps in the mesh's space.
void SweepThroughMesh(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      btCollisionObject& object, btCollisionWorld::ConvexResultCallback& callback) {
  const btTransform toMesh = object.getWorldTransform().inverse();
  const btVector3 localFrom = toMesh * from.getOrigin(), localTo = toMesh * to.getOrigin();
  btVector3 shapeLo, shapeHi;
  shape.getAabb(btTransform(toMesh.getBasis() * to.getBasis()), shapeLo, shapeHi);
  const SegmentBounds box(localFrom, localTo, shapeLo, shapeHi);
  MeshSweepHits hits(shape, from, to, object, callback);
  static_cast<btBvhTriangleMeshShape*>(object.getCollisionShape())
      ->processAllTriangles(&hits, box.lo, box.hi);
}

bool IsMesh(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

template <class Callback, class Test>
void Walk(btDbvtBroadphase& broadphase, btNodeStack& stack, const SegmentBounds& bounds,
          Callback& callback, Test test) {
  const btDbvtVolume box = btDbvtVolume::FromMM(bounds.lo, bounds.hi);
  Candidates<Callback, Test> candidates(callback, test);
  for (btDbvt& tree : broadphase.m_sets)
    tree.collideTVNoStackAlloc(tree.m_root, box, stack, candidates);
}
}  // namespace

void CastQuery::Ray(const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& callback) {
  btTransform fromPose = btTransform::getIdentity(), toPose = btTransform::getIdentity();
  fromPose.setOrigin(from);
  toPose.setOrigin(to);
  Walk(broadphase_, stack_, SegmentBounds(from, to), callback, [&](btCollisionObject& object) {
    if (IsMesh(object))
      RayThroughMesh(from, to, object, callback);
    else
      btCollisionWorld::rayTestSingle(fromPose, toPose, &object, object.getCollisionShape(),
                                      object.getWorldTransform(), callback);
  });
}

void CastQuery::Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      btCollisionWorld::ConvexResultCallback& callback) {
  // The shape's box at the start, grown by its turn along the sweep, around both ends.
  btVector3 linear, angular, lo, hi;
  btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
  btTransform turn = btTransform::getIdentity();
  turn.setRotation(from.getRotation());
  shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, lo, hi);
  const SegmentBounds bounds(from.getOrigin(), to.getOrigin(), lo, hi);
  Walk(broadphase_, stack_, bounds, callback, [&](btCollisionObject& object) {
    if (IsMesh(object))
      SweepThroughMesh(shape, from, to, object, callback);
    else
      btCollisionWorld::objectQuerySingle(&shape, from, to, &object, object.getCollisionShape(),
                                          object.getWorldTransform(), callback, 0);
  });
}

}  // namespace engine
