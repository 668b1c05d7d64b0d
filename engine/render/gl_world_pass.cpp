// The 3D passes of GlRenderer: the sun's shadow map, the sky and the world.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl_renderer.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/view_culling.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
// Shadows reach this far from the camera at most; beyond it the map's texels get
// too coarse to be worth the cost on a phone.
constexpr float kMaxShadowDistance = 60.0f;
// How far below a caster its shadow may still land: a tree on a bank over the stream
// bed, a rock on a hillside.
constexpr float kShadowDrop = 30.0f;

// How far along the light a caster's shadow may run before it lands, at most `depth`
// (the sun's box).
float ShadowReach(const Vec3& sunDirection, float depth) {
  const float down = -sunDirection.y;
  return down > 0 ? std::min(kShadowDrop / down, depth) : depth;
}

// A bounding sphere of the renderer in world space; false for nothing to draw.
bool WorldSphere(const Renderer& r, Sphere& out) {
  if (auto* mesh = dynamic_cast<const MeshRenderer*>(&r)) {
    if (!mesh->sharedMesh()) return false;
    const Bounds& b = mesh->sharedMesh()->bounds();
    const Vec3 scale = glm::abs(r.transform().lossyScale());
    out.centre = r.transform().TransformPoint(b.center);
    out.radius = glm::length(b.extents()) * std::max({scale.x, scale.y, scale.z});
    return true;
  }
  return false;
}

bool IsBlended(ShaderKind kind) {
  return kind == ShaderKind::Transparent || kind == ShaderKind::Additive;
}

const MeshRenderer* AsMesh(const Renderer* r) {
  return dynamic_cast<const MeshRenderer*>(r);
}
}  // namespace

void GlRenderer::DrawShadowMap(const CameraView& view, const Sun& sun,
                               const QualityLevel& quality) {
  shadow_.Ensure(quality.shadowResolution);
  const float distance = std::min(quality.drawDistance, kMaxShadowDistance);
  const float radius = distance * 0.6f;
  const Vec3 up = std::abs(sun.direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Quat rotation = LookRotation(sun.direction, up);
  // Moving the map in whole texels keeps shadow edges from crawling as the camera moves.
  const float texel = 2 * radius / shadow_.size();
  Vec3 centre = glm::inverse(rotation) * (view.position + view.forward * (distance * 0.5f));
  centre.x = std::floor(centre.x / texel) * texel;
  centre.y = std::floor(centre.y / texel) * texel;
  centre = rotation * centre;
  const CameraView light =
      MakeCameraView(centre - sun.direction * (radius * 2), rotation, 60, 1, 0.1f, radius * 4);
  lightViewProjection_ =
      glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4) * light.view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadow_.framebuffer());
  glViewport(0, 0, shadow_.size(), shadow_.size());
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  depth_.Use();
  depth_.Set("u_lightViewProjection", lightViewProjection_);
  // Only what stands in the sun's box can cast into the map, and of that only what
  // throws its shadow into the camera's view is seen: the rest would cost its vertices
  // for nothing.
  const FrustumPlanes box = PlanesOf(lightViewProjection_);
  const FrustumPlanes seen = PlanesOf(view.projection * view.view);
  const float reach = ShadowReach(sun.direction, radius * 4);
  for (const Renderer* r : RenderRegistry::renderers()) {
    const MeshRenderer* mesh = AsMesh(r);
    Sphere s{};
    if (!mesh || !mesh->castShadows || IsBlended(mesh->drawnMaterial().shader) ||
        !WorldSphere(*mesh, s) || !Visible(box, s) ||
        !ShadowMayReach(seen, s, sun.direction, reach))
      continue;
    depth_.Set("u_model", mesh->transform().localToWorldMatrix());
    glDrawElements(GL_TRIANGLES, resources_.BindMesh(*mesh->sharedMesh()), GL_UNSIGNED_INT,
                   nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawSky(const CameraView& view, const Sun& sun) {
  const Material* sky = RenderSettings::skybox();
  if (!sky) return;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.Use();
  sky_.Set("u_inverseViewProjection", glm::inverse(view.projection * view.view));
  sky_.Set("u_top", Vec3(sky->skyTopColor));
  sky_.Set("u_horizon", Vec3(sky->skyHorizonColor));
  sky_.Set("u_ground", Vec3(sky->groundColor));
  sky_.Set("u_exponent", sky->skyExponent);
  sky_.Set("u_sunDirection", sun.direction);
  sky_.Set("u_sunColor", sun.color);
  sky_.Set("u_sunCos", std::cos(glm::radians(std::max(sky->sunSize, 0.0f))));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void GlRenderer::SetLitUniforms(const CameraView& view, const Sun& sun, bool shadows) {
  const bool fog = RenderSettings::fog();
  const int modes[] = {1, 2, 3};
  for (GlProgram& program : surfaces_) {
    program.Use();
    program.Set("u_viewProjection", view.projection * view.view);
    program.Set("u_lightViewProjection", lightViewProjection_);
    program.Set("u_cameraPosition", view.position);
    program.Set("u_sunDirection", sun.direction);
    program.Set("u_sunColor", sun.color);
    program.Set("u_ambientSky", Vec3(RenderSettings::ambientSkyColor()));
    program.Set("u_ambientEquator", Vec3(RenderSettings::ambientEquatorColor()));
    program.Set("u_ambientGround", Vec3(RenderSettings::ambientGroundColor()));
    program.Set("u_texture", 0);
    program.Set("u_shadowMap", 1);
    program.Set("u_shadowTexel", shadows ? 1.0f / shadow_.size() : 0.0f);
    program.Set("u_fogMode", fog ? modes[static_cast<int>(RenderSettings::fogMode())] : 0);
    program.Set("u_fogParams",
                Vec3(RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                     RenderSettings::fogEndDistance()));
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadow_.texture() : 0);
  glActiveTexture(GL_TEXTURE0);
  surface_ = nullptr;
}

GlProgram& GlRenderer::SurfaceProgram(const Renderer& r) {
  const ShaderKind shader = r.drawnMaterial().shader;
  if (shader != ShaderKind::Lit) return surfaces_[kUnlitSurface];
  return surfaces_[r.receiveShadows && shadowsOn_ ? kShadowedSurface : kLitSurface];
}

void GlRenderer::DrawRenderer(const Renderer& r, const CameraView& view) {
  const Material& m = r.drawnMaterial();
  GlProgram& program = SurfaceProgram(r);
  if (&program != surface_) {
    program.Use();
    surface_ = &program;
  }
  program.Set("u_color", m.color);
  program.Set("u_uvTransform", Vec4(m.mainTextureScale, m.mainTextureOffset));
  // Added light should fade into nothing in the fog, not into the fog's colour.
  program.Set("u_fogColor",
              m.shader == ShaderKind::Additive ? Vec3(0.0f) : Vec3(RenderSettings::fogColor()));
  resources_.BindTexture(m.mainTexture().get());
  GLsizei count = 0;
  Mat4 model(1.0f);
  if (const MeshRenderer* mesh = AsMesh(&r)) {
    model = mesh->transform().localToWorldMatrix();
    count = resources_.BindMesh(*mesh->sharedMesh());
  } else if (auto* line = dynamic_cast<const LineRenderer*>(&r)) {
    line->BuildStrip(view.position, streamed_);
    count = resources_.BindStreamed(streamed_);
  } else if (auto* burst = dynamic_cast<const ParticleBurst*>(&r)) {
    burst->BuildQuads(view.right, view.up, streamed_);
    count = resources_.BindStreamed(streamed_);
  }
  if (count == 0) return;
  program.Set("u_model", model);
  program.Set("u_normalMatrix", glm::inverseTranspose(glm::mat3(model)));
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::DrawWorld(const CameraView& view, const Sun& sun, bool shadows,
                           float drawDistance) {
  shadowsOn_ = shadows;
  SetLitUniforms(view, sun, shadows);
  const FrustumPlanes planes = PlanesOf(view.projection * view.view);
  opaque_.clear();
  blended_.clear();
  for (const Renderer* r : RenderRegistry::renderers()) {
    const ShaderKind kind = r->drawnMaterial().shader;
    if (kind == ShaderKind::Skybox) continue;
    Sphere s{r->transform().position(), 0};
    if (AsMesh(r)) {
      if (!WorldSphere(*r, s) || !Visible(planes, s) ||
          glm::length(s.centre - view.position) - s.radius > drawDistance)
        continue;
    }
    const float distance = glm::length(s.centre - view.position);
    if (IsBlended(kind) || r->drawnMaterial().color.a < 1 || !AsMesh(r))
      blended_.emplace_back(distance, r);
    else
      opaque_.emplace_back(distance - s.radius, r);
  }
  // Near to far, so the depth test turns away what is hidden before it is shaded.
  std::stable_sort(opaque_.begin(), opaque_.end(),
                   [](auto& a, auto& b) { return a.first < b.first; });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the world's front faces run clockwise; see Mesh
  for (auto& [distance, r] : opaque_) DrawRenderer(*r, view);

  std::stable_sort(blended_.begin(), blended_.end(),
                   [](auto& a, auto& b) { return a.first > b.first; });
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  for (auto& [distance, r] : blended_) {
    if (r->drawnMaterial().shader == ShaderKind::Additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawRenderer(*r, view);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine
