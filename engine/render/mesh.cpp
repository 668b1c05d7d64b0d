/*
 * Gives each mesh its own id and refreshes what is derived from its vertices; after editing
 * positions, call Apply to update the bounds and version.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}  // namespace

Mesh::Mesh() : id_(nextId++) {}

void Mesh::Apply() {
  bounds_ = Bounds{};
  if (!positions.empty()) {
    Vec3 low = positions.front(), high = positions.front();
    for (const Vec3& p : positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    bounds_ = Bounds::FromMinMax(low, high);
  }
  normals.resize(positions.size(), Vec3(0, 1, 0));
  uvs.resize(positions.size(), Vec2(0));
  ++version_;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3& a = positions[indices[i]];
    // Left unnormalised, its length is twice the triangle's area, so larger triangles weigh more
    // in a shared vertex's normal.
    const Vec3 n = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (Vec3& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
}

}  // namespace engine
