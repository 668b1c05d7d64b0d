/*
 * Registers the render types, their fields and operations by name, along with the decoders for
 * texture and mesh files and the source of mesh bounds for physics. RegisterRenderTypes runs the
 * four helpers in turn. The decoders and the bounds provider are callbacks that do their work when
 * called later, so the content library is looked up at decoding time and not at registration. The
 * quoted names are separate from the C++ ones: "material", for instance, stands for
 * sharedMaterial.
 */
#include "engine/render/register_render_types.h"

#include <cmath>

#include "engine/content/content_library.h"
#include "engine/physics/visible_bounds.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_burst.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// The content path of a file being decoded, for the names of textures and meshes.
std::string ContentName(const std::filesystem::path& file) {
  // Without a library there is no root to measure from, so the bare file name has to do.
  if (!ContentLibrary::exists()) return file.filename().string();
  // A file "content/textures/a.png" under the root "content" becomes "textures/a.png", with
  // forward slashes on every platform. The comparison is on the text alone and never touches the
  // disk. If one path is absolute and the other relative, the result is empty.
  return file.lexically_relative(ContentLibrary::Get().root()).generic_string();
}

void RegisterDecoders() {
  // A file that cannot be decoded comes back null, which the library reports.
  auto texture = [](const std::filesystem::path& file) -> std::shared_ptr<void> {
    std::string error;
    auto decoded = Texture2D::LoadFile(file, error);
    // Naming comes after the null test, so a failed decode passes through unchanged.
    if (decoded) decoded->name = ContentName(file);
    // The pointer loses its type here but still destroys a Texture2D, since a shared_ptr remembers
    // how to delete what it was made with.
    return decoded;
  };
  for (const char* extension : {".png", ".jpg", ".jpeg", ".bmp", ".tga"})
    ContentLibrary::RegisterDecoder(extension, texture);
  ContentLibrary::RegisterDecoder(".obj", [](const std::filesystem::path& file) {
    std::string error;
    auto mesh = LoadObjMesh(file, error);
    // The parser leaves the name empty, so it is set here from the path.
    if (mesh) mesh->name = ContentName(file);
    // The cast gives this lambda the same result type that the texture decoder declares in its
    // signature.
    return std::static_pointer_cast<void>(mesh);
  });
}

void RegisterAssets() {
  // In this file an enum is registered ahead of the type that has a field of it, and a base or
  // element type ahead of those that build on it. Keep to that order when adding types.
  RegisterEnum<ShaderKind>("ShaderKind", {{"Lit", ShaderKind::Lit},
                                          {"Unlit", ShaderKind::Unlit},
                                          {"Transparent", ShaderKind::Transparent},
                                          {"Additive", ShaderKind::Additive},
                                          {"Skybox", ShaderKind::Skybox}});
  // The texture is registered as a path behind a getter and setter, so a new value goes through
  // SetMainTexturePath; the other entries are plain members.
  TypeBuilder<Material>("Material")
      .Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Property("mainTexture", &Material::mainTexturePath, &Material::SetMainTexturePath)
      .Field("mainTextureOffset", &Material::mainTextureOffset)
      .Field("mainTextureScale", &Material::mainTextureScale)
      .Field("skyTopColor", &Material::skyTopColor)
      .Field("skyHorizonColor", &Material::skyHorizonColor)
      .Field("groundColor", &Material::groundColor)
      .Field("skyExponent", &Material::skyExponent)
      .Field("sunSize", &Material::sunSize);
  TypeBuilder<QualityLevel>("QualityLevel")
      .Field("name", &QualityLevel::name)
      .Field("shadows", &QualityLevel::shadows)
      .Field("shadowResolution", &QualityLevel::shadowResolution)
      .Field("msaa", &QualityLevel::msaa)
      .Field("smoothEdges", &QualityLevel::smoothEdges)
      .Field("renderScale", &QualityLevel::renderScale)
      .Field("drawDistance", &QualityLevel::drawDistance)
      .CheckedField("effects", &QualityLevel::effects, [](float share) {
        // An empty string means the value is accepted. 0.25 passes; 1.5, -0.1 and NaN are refused.
        // ParticleBurst multiplies its count by this share, so a value above 1 would make more
        // particles than the burst asks for.
        return std::isfinite(share) && share >= 0 && share <= 1
                   ? std::string()
                   : std::string("must be a number from 0 to 1");
      });
  // Rules that involve the list as a whole, such as a start level within it, are in
  // QualityLevels::Check and not here.
  TypeBuilder<QualityLevels>("QualityLevels")
      .Field("levels", &QualityLevels::levels)
      .Field("startLevel", &QualityLevels::startLevel);
}

void RegisterComponents() {
  TypeBuilder<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadows", &Light::shadows);
  // Holds what the renderer types below share; they name it as their base and add only their own
  // fields.
  TypeBuilder<Renderer>("Renderer")
      .Field("material", &Renderer::sharedMaterial)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Property("mainTextureOffset", &Renderer::mainTextureOffset, &Renderer::SetMainTextureOffset);
  // The mesh is given by name through a getter and setter, not as a pointer.
  TypeBuilder<MeshRenderer>("MeshRenderer")
      .Base<Renderer>()
      .Property("mesh", &MeshRenderer::meshName, &MeshRenderer::SetMeshName);
  RegisterEnum<LineTextureMode>(
      "LineTextureMode", {{"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile}});
  TypeBuilder<LineRenderer>("LineRenderer")
      .Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("textureMode", &LineRenderer::textureMode)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
  // When a changed field shows depends on who reads it. Emit reads count, speed and spread, so
  // they affect later particles only. Update and BuildQuads read gravity, lifetime, size and the
  // colours every time, so those also change particles in flight. A new `loop` waits for the next
  // Play.
  TypeBuilder<ParticleBurst>("ParticleBurst")
      .Base<Renderer>()
      .Field("count", &ParticleBurst::count)
      .Field("lifetime", &ParticleBurst::lifetime)
      .Field("speed", &ParticleBurst::speed)
      .Field("spread", &ParticleBurst::spread)
      .Field("size", &ParticleBurst::size)
      .Field("gravity", &ParticleBurst::gravity)
      .Field("startColor", &ParticleBurst::startColor)
      .Field("endColor", &ParticleBurst::endColor)
      .Field("playOnEnable", &ParticleBurst::playOnEnable)
      .Field("loop", &ParticleBurst::loop)
      .Field("interval", &ParticleBurst::interval)
      .Op("Play", &ParticleBurst::Play)
      .Op("Stop", &ParticleBurst::Stop);
  RegisterEnum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                    {"Exponential", FogMode::Exponential},
                                    {"ExponentialSquared", FogMode::ExponentialSquared}});
  TypeBuilder<SceneLighting>("SceneLighting")
      .Field("fog", &SceneLighting::fog)
      .Field("fogMode", &SceneLighting::fogMode)
      .Field("fogColor", &SceneLighting::fogColor)
      .Field("fogDensity", &SceneLighting::fogDensity)
      .Field("fogStartDistance", &SceneLighting::fogStartDistance)
      .Field("fogEndDistance", &SceneLighting::fogEndDistance)
      .Field("skybox", &SceneLighting::skybox)
      .Field("sun", &SceneLighting::sun)
      .Field("ambientIntensity", &SceneLighting::ambientIntensity)
      .Op("Apply", &SceneLighting::Apply)
      .Op("SetFog", &SceneLighting::SetFog);
}

// What a collider fitted at run time wraps: the object's own mesh.
void RegisterVisibleBounds() {
  // Returns false and leaves `local` untouched if the object has no MeshRenderer or its mesh is
  // null, as for an object that has only a ParticleBurst.
  VisibleBounds::SetProvider([](const SceneObject& object, Bounds& local) {
    const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMesh()) return false;
    // These bounds are in the mesh's own space, as of its last Apply, so the object's position,
    // rotation and scale are not in them.
    local = renderer->sharedMesh()->bounds();
    return true;
  });
}
}  // namespace

void RegisterRenderTypes() {
  RegisterVisibleBounds();
  RegisterDecoders();
  RegisterAssets();
  RegisterComponents();
}

}  // namespace engine
