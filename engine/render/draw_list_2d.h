#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture2D;

// Screen-space triangles for the interface, in pixels with the origin at the bottom
// left, batched by texture in drawing order. Alpha-only textures (glyph atlases) tint
// the vertex colour by their coverage.
class DrawList2D {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  struct Batch {
    const Texture2D* texture;  // null: untextured
    uint32_t firstIndex;
    uint32_t indexCount;
  };

  // Corners counter-clockwise from the bottom left, with their texture coordinates.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color,
               const Texture2D* texture);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture2D* texture);
  void Clear();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  void Use(const Texture2D* texture, uint32_t indices);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
