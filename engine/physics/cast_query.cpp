#include "engine/physics/cast_query.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>

namespace engine {
namespace {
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
  btVector3 lo = localFrom, hi = localFrom;
  lo.setMin(localTo);
  hi.setMax(localTo);
  MeshRayHits hits(localFrom, localTo, object, callback);
  static_cast<btBvhTriangleMeshShape*>(object.getCollisionShape())
      ->processAllTriangles(&hits, lo, hi);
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
  btVector3 lo = localFrom, hi = localFrom;
  lo.setMin(localTo);
  hi.setMax(localTo);
  MeshSweepHits hits(shape, from, to, object, callback);
  static_cast<btBvhTriangleMeshShape*>(object.getCollisionShape())
      ->processAllTriangles(&hits, lo + shapeLo, hi + shapeHi);
}

bool IsMesh(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

template <class Callback, class Test>
void Walk(btDbvtBroadphase& broadphase, btNodeStack& stack, const btVector3& lo,
          const btVector3& hi, Callback& callback, Test test) {
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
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
  btVector3 lo = from, hi = from;
  lo.setMin(to);
  hi.setMax(to);
  Walk(broadphase_, stack_, lo, hi, callback, [&](btCollisionObject& object) {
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
  btVector3 boxLo = from.getOrigin(), boxHi = from.getOrigin();
  boxLo.setMin(to.getOrigin());
  boxHi.setMax(to.getOrigin());
  Walk(broadphase_, stack_, boxLo + lo, boxHi + hi, callback, [&](btCollisionObject& object) {
    if (IsMesh(object))
      SweepThroughMesh(shape, from, to, object, callback);
    else
      btCollisionWorld::objectQuerySingle(&shape, from, to, &object, object.getCollisionShape(),
                                          object.getWorldTransform(), callback, 0);
  });
}

}  // namespace engine
