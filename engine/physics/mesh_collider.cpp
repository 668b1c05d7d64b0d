/*
 * Stores a mesh as vertex and index lists and builds a static Bullet triangle shape from them. The
 * setters accept lists unchecked; ShapeFault reports what is wrong with them, and CreateShape
 * builds nothing unless valid() holds.
 */
#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_value.h"
#include "engine/physics/world_bound.h"

namespace engine {
namespace {
// Bullet's mesh shape refers to its triangles; this keeps them alive with it.
class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  // The base is initialised before mesh_, so it takes the pointer while the parameter still owns
  // the mesh. The move then changes the owner, not the address.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};
}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
  vertices_ = std::move(newVertices);
  triangles_ = std::move(newTriangles);
  Reshape(*this);
}

// The indices stay as they were, so a shorter vertex list can leave some out of range. The mesh is
// then not valid until SetTriangles supplies matching ones.
void MeshCollider::SetVertices(const std::vector<Vec3>& newVertices) {
  vertices_ = newVertices;
  Reshape(*this);
}

void MeshCollider::SetTriangles(const std::vector<int>& newTriangles) {
  triangles_ = newTriangles;
  Reshape(*this);
}

// An empty index list passes TrianglesFault, as 0 is a multiple of three, so it is ruled out
// separately: no fault, but nothing to collide with.
bool MeshCollider::valid() const {
  return !triangles_.empty() && TrianglesFault(triangles_, vertices_.size()).empty();
}

std::string MeshCollider::VerticesFault(const std::vector<Vec3>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (std::string fault = CoordinateFault(list[i]); !fault.empty())
      return "vertex " + std::to_string(i) + ": " + fault;
  return {};
}

std::string MeshCollider::TrianglesFault(const std::vector<int>& list, size_t vertexCount) {
  if (list.size() % 3 != 0)
    return "the list holds " + std::to_string(list.size()) + " indices, not a multiple of three";
  for (size_t i = 0; i < list.size(); ++i) {
    // With 4 vertices, indices 0 to 3 pass and 4 is reported.
    if (list[i] >= 0 && static_cast<size_t>(list[i]) < vertexCount) continue;
    const std::string at = "index " + std::to_string(i) + " (" + std::to_string(list[i]) + ")";
    return list[i] < 0 ? at + " is negative"
                       : at + " names no vertex of " + std::to_string(vertexCount);
  }
  return {};
}

std::string MeshCollider::ShapeFault() const {
  if (std::string fault = VerticesFault(vertices_); !fault.empty()) return "vertices: " + fault;
  if (std::string fault = TrianglesFault(triangles_, vertices_.size()); !fault.empty())
    return "triangles: " + fault;
  return {};
}

Bounds MeshCollider::localBounds() const {
  // Without this return, front() would read from an empty list.
  if (vertices_.empty()) return {center(), Vec3(0.0f)};
  Vec3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo + center(), hi + center());
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vec3& scale) const {
  // This also guards the unchecked indexing below, including i + 1 and i + 2.
  if (!valid()) return nullptr;
  auto mesh = std::make_unique<btTriangleMesh>();
  // The scale is baked into the corners, so a new scale needs a new shape.
  auto corner = [&](size_t i) { return ToBullet(vertices_[triangles_[i]] * scale); };
  for (size_t i = 0; i < triangles_.size(); i += 3)
    mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine
