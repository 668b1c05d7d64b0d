#pragma once
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// A static triangle mesh for terrain and level geometry: `vertices` in the object's
// space and `triangles` as three vertex indices each. It never moves with a rigid
// body; the navigation mesh is built from it. Faces count from both sides.
class MeshCollider : public Collider {
 public:
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  // Replace the mesh, or one of its lists (the physics world rebuilds the shape before
  // its next step or cast).
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  void SetVertices(const std::vector<Vec3>& vertices);
  void SetTriangles(const std::vector<int>& triangles);
  // Whether there are triangles, each index names a vertex and the count is a
  // multiple of three.
  bool valid() const;

  // The faults of each list: a vertex outside the world bound; a list that is not
  // whole triangles, or an index that names none of `vertexCount` vertices.
  static std::string VerticesFault(const std::vector<Vec3>& vertices);
  static std::string TrianglesFault(const std::vector<int>& triangles, size_t vertexCount);

  Bounds localBounds() const override;
  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  bool canMove() const override { return false; }

 protected:
  std::string ShapeFault() const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
