/*
 * Renders the 3D view offscreen, brings it to the window's size in a frame target and draws the
 * interface over it. RenderFrame runs the passes in order, each reading what the one before it
 * left in the shared targets. Present and ReadFrame only read the frame target, so they follow
 * RenderFrame. Init has to succeed first, since it builds the programs and vertex arrays that the
 * passes bind.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/light.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_layer.h"
#include "engine/render/texture.h"

namespace engine {

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  // Names are still 0 if Init stopped early. The context has to be current here, as the deletes
  // are GL calls.
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
  if (uiVertices_) glDeleteBuffers(1, &uiVertices_);
  if (uiIndices_) glDeleteBuffers(1, &uiIndices_);
}

bool GlRenderer::Init(std::string& error) {
  // Indexed by SurfaceKind, so the order must follow that enum: unlit, lit, shadowed.
  const char* surfaceDefines[] = {"", "#define LIGHTING\n", "#define LIGHTING\n#define SHADOWS\n"};
  for (int i = 0; i < kSurfaceKinds; ++i)
    if (!surfaces_[i].Build(GlSources::kLitVertex, GlSources::kLitFragment, error,
                            surfaceDefines[i]))
      return false;
  if (!depth_.Build(GlSources::kDepthVertex, GlSources::kDepthFragment, error) ||
      !sky_.Build(GlSources::kSkyVertex, GlSources::kSkyFragment, error) ||
      !smooth_.Build(GlSources::kSmoothVertex, GlSources::kSmoothFragment, error) ||
      !ui_.Build(GlSources::kUiVertex, GlSources::kUiFragment, error))
    return false;
  // A core profile refuses to draw without a vertex array bound, even when no attributes are read,
  // so DrawSmoothed binds this one.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVertices_);
  glGenBuffers(1, &uiIndices_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  // The vertex array records this index buffer, and each attribute pointer below records the
  // vertex buffer bound at that moment. The attributes follow DrawList2D::Vertex: position, uv,
  // colour.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
  const GLsizei stride = sizeof(DrawList2D::Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, color)));
  glBindVertexArray(0);
  return true;
}

// Prefers the light named in the settings; if that is missing or inactive, the first registered
// light stands in. With no light at all the default Sun remains: black, and without shadows.
GlRenderer::Sun GlRenderer::FindSun() const {
  const Light* light = RenderSettings::sun();
  if (!light || !light->isActiveAndEnabled())
    light = RenderRegistry::lights().empty() ? nullptr : RenderRegistry::lights().front();
  Sun sun;
  if (!light) return sun;
  sun.direction = glm::normalize(light->direction());
  sun.color = Vec3(light->color) * light->intensity;
  sun.shadows = light->shadows;
  return sun;
}

void GlRenderer::RenderFrame(int width, int height, const std::vector<ScreenLayer*>& layers) {
  const QualityLevel& quality = QualitySettings::current();
  const float scale = std::clamp(quality.renderScale, 0.1f, 2.0f);
  // Half scale turns 1280 x 720 into 640 x 360. The lower bound of 1 matters for tiny windows: 3
  // pixels at 0.1 would round to 0.
  const int sceneWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  const int sceneHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  frame_.Ensure(width, height, 0, false);
  scene_.Ensure(sceneWidth, sceneHeight, quality.msaa, true);
  // A multisampled view at the frame's own size resolves straight into the frame; a
  // scaled or smoothed one is resolved first.
  const bool fullSize = sceneWidth == width && sceneHeight == height;
  // GL cannot stretch a multisampled blit, and the smoothing pass reads an ordinary 2D texture, so
  // both need a single-sample copy first.
  const bool resolve = scene_.samples() && (!fullSize || quality.smoothEdges);
  if (resolve) resolved_.Ensure(sceneWidth, sceneHeight, 0, false);

  CameraView view;
  const bool hasCamera =
      FindCameraView(static_cast<float>(width) / height, quality.drawDistance, view);
  const Sun sun = FindSun();
  // Later passes get this combined answer, so shadows are used only in a frame that also drew the
  // map.
  const bool shadows = hasCamera && quality.shadows && sun.shadows;
  if (shadows) DrawShadowMap(view, sun, quality);

  glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer());
  glViewport(0, 0, sceneWidth, sceneHeight);
  // glClear skips the depth buffer while depth writes are off, so they are turned on before it.
  glDepthMask(GL_TRUE);
  const Color clear = hasCamera ? view.background : Color(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (hasCamera) {
    if (view.clearWithSky) DrawSky(view, sun);
    DrawWorld(view, sun, shadows, quality.drawDistance);
  }

  const GlColorTarget& source = resolve ? resolved_ : scene_;
  if (resolve) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer());
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  if (quality.smoothEdges) {
    DrawSmoothed(source, width, height);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer());
    // At equal sizes this is a plain copy or the multisample resolve; only a change of size needs
    // linear filtering.
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      fullSize ? GL_NEAREST : GL_LINEAR);
  }

  // Drawn after the scaling, so the interface keeps the window's full resolution whatever the
  // render scale.
  DrawLayers(width, height, layers);
  // Comes last because it ages the cached textures and meshes and may delete some.
  resources_.EndFrame();
}

// Also does the scaling: the viewport has the frame's size while the source keeps its own.
void GlRenderer::DrawSmoothed(const GlColorTarget& source, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer());
  glViewport(0, 0, width, height);
  // The pass must replace every pixel, so depth, culling and blending left on by earlier passes
  // are switched off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  smooth_.Use();
  smooth_.Set("u_scene", 0);
  // The step between neighbouring source pixels, not frame pixels: 1/640 and 1/360 for a 640 x 360
  // source.
  smooth_.Set("u_texel", Vec2(1.0f / source.width(), 1.0f / source.height()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.texture());
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlRenderer::DrawLayers(int width, int height, const std::vector<ScreenLayer*>& layers) {
  uiList_.Clear();
  for (ScreenLayer* layer : layers) layer->Draw(uiList_);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer());
  glViewport(0, 0, width, height);
  // The frame target is already bound, and stays so when there is nothing to draw.
  if (uiList_.batches().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5
  // = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui_.Use();
  ui_.Set("u_screenSize", Vec2(width, height));
  ui_.Set("u_texture", 0);
  glBindVertexArray(uiVao_);
  // The vertex array does not keep this binding, so it is made again for the upload; the index
  // buffer came with uiVao_.
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(uiList_.vertices().size() * sizeof(DrawList2D::Vertex)),
               uiList_.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(uiList_.indices().size() * sizeof(uint32_t)),
               uiList_.indices().data(), GL_STREAM_DRAW);
  for (const DrawList2D::Batch& batch : uiList_.batches()) {
    resources_.BindTexture(batch.texture);
    // The start is given in bytes: a batch whose firstIndex is 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void GlRenderer::Present(unsigned framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, frame_.width(), frame_.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the destination bound for both reading and drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<uint8_t> GlRenderer::ReadFrame(int& width, int& height) {
  width = frame_.width();
  height = frame_.height();
  std::vector<uint8_t> bottomFirst(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  std::vector<uint8_t> topFirst(bottomFirst.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // GL hands back the bottom row first. In a picture 3 rows high, output row 0 comes from row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(&bottomFirst[(height - 1 - y) * row], row, &topFirst[y * row]);
  return topFirst;
}

}  // namespace engine
