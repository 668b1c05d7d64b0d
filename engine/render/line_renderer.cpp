/*
 * Turns a list of points into a ribbon of triangles facing the eye. BuildStrip first finds world
 * positions and running lengths, then emits two vertices per point and two triangles per gap. Its
 * result depends on the eye, so it must be rebuilt when the view moves. It refills the caller's
 * mesh without calling Apply, so that mesh's bounds and version do not change.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {

LineRenderer::LineRenderer() {
  castShadows = false;
  receiveShadows = false;
}

void LineRenderer::SetPositionCount(int count) {
  positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vec3(0.0f);
}

void LineRenderer::BuildStrip(const Vec3& eye, Mesh& out) const {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.colors.clear();
  out.indices.clear();
  const size_t n = positions.size();
  if (n < 2) return;
  std::vector<Vec3> world(n);
  for (size_t i = 0; i < n; ++i)
    world[i] = useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(world[i] - world[i - 1]);
  // When all points coincide the length is 0; dividing by 1 instead keeps t at 0.
  const float total = along.back() > 0 ? along.back() : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    // Spans from the previous point to the next, so both segments at a corner share one pair of
    // vertices; an end point uses its single neighbour.
    Vec3 tangent = world[std::min(i + 1, n - 1)] - world[i > 0 ? i - 1 : 0];
    if (glm::dot(tangent, tangent) < 1e-12f) tangent = Vec3(0, 0, 1);
    Vec3 side = glm::cross(tangent, eye - world[i]);
    // The cross product vanishes when the eye looks straight along the line, and this one does too
    // for a vertical line. Normalising a zero vector would give NaNs.
    if (glm::dot(side, side) < 1e-12f) side = glm::cross(tangent, Vec3(0, 1, 0));
    if (glm::dot(side, side) < 1e-12f) side = Vec3(1, 0, 0);
    side = glm::normalize(side);
    const float t = along[i] / total;
    const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
    const Color color = startColor + (endColor - startColor) * t;
    const float u = textureMode == LineTextureMode::Stretch ? t : along[i];
    for (float sign : {-1.0f, 1.0f}) {
      out.positions.push_back(world[i] + side * (half * sign));
      out.normals.push_back(Vec3(0, 1, 0));
      out.uvs.push_back(Vec2(u, sign < 0 ? 0.0f : 1.0f));
      out.colors.push_back(color);
    }
    if (i + 1 < n) {
      // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 2, 4, 5 and 2, 5, 3.
      const uint32_t a = static_cast<uint32_t>(2 * i);
      out.indices.insert(out.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
  }
}

}  // namespace engine
