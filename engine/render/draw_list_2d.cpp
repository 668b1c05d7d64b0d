/*
 * Collects 2D triangles in shared vertex and index arrays, split into batches that each cover a
 * run of indices with one texture. Only neighbours are merged, which keeps the drawing order.
 */
#include "engine/render/draw_list_2d.h"

namespace engine {

void DrawList2D::Use(const Texture2D* texture, uint32_t indices) {
  // A new batch starts at the current end of the indices, so this must run before the shape's own
  // indices are appended.
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0});
  batches_.back().indexCount += indices;
}

void DrawList2D::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color,
                         const Texture2D* texture) {
  Use(texture, 6);
  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
  // Two triangles share the diagonal from corner 0 to corner 2: with 8 vertices already stored,
  // the indices are 8, 9, 10 and 8, 10, 11.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList2D::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                             const Texture2D* texture) {
  Use(texture, 3);
  const uint32_t first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), {a, b, c});
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void DrawList2D::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
