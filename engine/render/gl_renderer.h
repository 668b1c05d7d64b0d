#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/gl_targets.h"
#include "engine/render/mesh.h"

namespace engine {

class Light;
class Renderer;
class ScreenLayer;
struct QualityLevel;

// Draws a frame on OpenGL 3.3 (GLES 3.0 features only), in this order:
//  1. the sun's shadow map, if the quality level and the sun want shadows
//  2. the 3D view into an offscreen target at the quality's render scale (multisampled
//     if it asks): the sky or the camera's colour, opaque surfaces from near to far,
//     then blended ones from far to near
//  3. that view scaled into the frame target at the window's size, its edges smoothed
//     there if the quality asks
//  4. the screen layers (the interface) over it
// The frame target then goes to the window; a screenshot reads it back.
class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();

  // Needs a current context; false with a message when the programs do not build.
  bool Init(std::string& error);
  void RenderFrame(int width, int height, const std::vector<ScreenLayer*>& layers);
  // Copies the frame target to `framebuffer` (0: the window).
  void Present(unsigned framebuffer);
  // The last frame as RGBA rows, top first.
  std::vector<uint8_t> ReadFrame(int& width, int& height);

 private:
  struct Sun {
    Vec3 direction{0, -1, 0};
    Vec3 color{0.0f};
    bool shadows = false;
  };
  Sun FindSun() const;
  void DrawShadowMap(const CameraView& view, const Sun& sun, const QualityLevel& quality);
  void DrawSky(const CameraView& view, const Sun& sun);
  void DrawWorld(const CameraView& view, const Sun& sun, bool shadows, float drawDistance);
  void SetLitUniforms(const CameraView& view, const Sun& sun, bool shadows);
  void DrawRenderer(const Renderer& renderer, const CameraView& view);
  void DrawSmoothed(const GlColorTarget& source, int width, int height);
  void DrawLayers(int width, int height, const std::vector<ScreenLayer*>& layers);

  // The world's programs by how a surface is shaded: unlit, lit, lit with the sun's
  // shadows.
  enum SurfaceKind { kUnlitSurface, kLitSurface, kShadowedSurface, kSurfaceKinds };
  GlProgram& SurfaceProgram(const Renderer& renderer);

  GlProgram surfaces_[kSurfaceKinds];
  GlProgram depth_, sky_, smooth_, ui_;
  GlProgram* surface_ = nullptr;  // the one in use
  GlResources resources_;
  GlColorTarget scene_, resolved_, frame_;
  GlShadowTarget shadow_;
  Mat4 lightViewProjection_{1.0f};
  bool shadowsOn_ = false;
  unsigned emptyVao_ = 0, uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
  DrawList2D uiList_;
  Mesh streamed_;
  // This frame's surfaces by distance, kept for their capacity.
  std::vector<std::pair<float, const Renderer*>> opaque_, blended_;
};

}  // namespace engine
