#pragma once
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// How the main texture runs along a line: once over its whole length, or repeated
// once per world unit (for a scrolling path).
enum class LineTextureMode { Stretch, Tile };

// A strip through a list of points that always faces the camera, its width and colour
// blended from start to end. Points are world positions, or local to the object when
// `useWorldSpace` is off. Draws unlit unless given a material.
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1.0f};
  Color endColor{1.0f};
  LineTextureMode textureMode = LineTextureMode::Stretch;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;

  // The strip in world space as seen from `eye`: two vertices per point, u along the
  // line and v across it.
  void BuildStrip(const Vec3& eye, Mesh& out) const;

 protected:
  ShaderKind defaultShader() const override { return ShaderKind::Unlit; }
};

}  // namespace engine
