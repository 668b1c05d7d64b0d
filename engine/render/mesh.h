#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/bounds.h"

namespace engine {

// Triangles with a position, normal and texture coordinate per vertex, in the
// object's own space. Seen from its front a triangle runs clockwise, as the
// left-handed world has it. The renderer uploads a mesh when first drawn and again
// after Apply().
class Mesh {
 public:
  Mesh();

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  // Per-vertex colours multiplying the material's; empty means white.
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  std::string name;

  // Recomputes the bounds and marks the mesh as changed.
  void Apply();
  const Bounds& bounds() const { return bounds_; }
  // Face normals averaged per vertex.
  void RecalculateNormals();

  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }

 private:
  Bounds bounds_;
  uint64_t id_;
  uint32_t version_ = 1;
};

// Built-in shapes sized like the usual editor primitives: "Box" (1 on each side),
// "Sphere" (diameter 1), "Capsule" (height 2, diameter 1), "Cylinder" (height 2,
// diameter 1), "Cone" (height 1, base diameter 1), "Plane" (10 by 10, facing up) and
// "Quad" (1 by 1, facing -z). Null for another name. Shared, never changed.
std::shared_ptr<const Mesh> PrimitiveMesh(const std::string& name);
bool IsPrimitiveName(const std::string& name);

// A Wavefront OBJ file (positions with an optional colour each, normals, texture
// coordinates; polygons are fanned into triangles). OBJ space is right-handed, so x is mirrored
// into the game's world. Null with a message if the file cannot be read or is malformed.
std::shared_ptr<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string& error);
std::shared_ptr<Mesh> ParseObjMesh(const std::string& text, std::string& error);

}  // namespace engine
