/*
 * Settles which material and mesh a renderer draws with, and keeps it in RenderRegistry while it
 * is enabled. Reading goes through drawnMaterial and changing through material; both prefer the
 * own copy, then the shared material, then the default for the shader kind.
 */
#include "engine/render/renderer.h"

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/reflect/link_context.h"
#include "engine/render/render_registry.h"

namespace engine {

Material& Renderer::material() {
  if (!own_) {
    // The default is cloned as well, since it is one object for all renderers of its kind. Once
    // the copy exists, a later change of sharedMaterial no longer shows here.
    own_ = sharedMaterial ? sharedMaterial->Clone() : DefaultMaterial(defaultShader()).Clone();
  }
  return *own_;
}

const Material& Renderer::drawnMaterial() const {
  if (own_) return *own_;
  if (Material* shared = sharedMaterial.get()) return *shared;
  return DefaultMaterial(defaultShader());
}

void Renderer::OnEnable() {
  RenderRegistry::Add(this);
}

void Renderer::OnDisable() {
  RenderRegistry::Remove(this);
}

// The mesh is found before either field is stored, so a throw leaves the old name and mesh in
// place. A dot marks a file: "Box" must be a primitive, while "meshes/horse.obj" is looked up in
// the content.
void MeshRenderer::SetMeshName(std::string name) {
  std::shared_ptr<const Mesh> mesh = PrimitiveMesh(name);
  const bool isFile = name.find('.') != std::string::npos;
  if (!mesh && isFile && ContentLibrary::exists()) {
    try {
      mesh = std::static_pointer_cast<const Mesh>(ContentLibrary::Get().Resource(name));
    } catch (const ContentError& e) {
      throw FieldError(name + ": " + e.problem());
    }
  }
  // An empty name is accepted without a mesh, and so is a file name when there is no content
  // library.
  if (!mesh && !name.empty() && !isFile)
    throw FieldError("no mesh \"" + name +
                     "\" (Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad or a mesh file)");
  meshName_ = std::move(name);
  mesh_ = std::move(mesh);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  meshName_ = mesh_ ? mesh_->name : "";
}

const Material& DefaultMaterial(ShaderKind kind) {
  static Material lit, unlit, transparent, additive, sky;
  // A static initialiser runs once, so the shader kinds are set before the first reference is
  // handed out.
  static const bool ready = [] {
    unlit.shader = ShaderKind::Unlit;
    transparent.shader = ShaderKind::Transparent;
    additive.shader = ShaderKind::Additive;
    sky.shader = ShaderKind::Skybox;
    return true;
  }();
  (void)ready;
  switch (kind) {
    case ShaderKind::Unlit:
      return unlit;
    case ShaderKind::Transparent:
      return transparent;
    case ShaderKind::Additive:
      return additive;
    case ShaderKind::Skybox:
      return sky;
    default:
      return lit;
  }
}

}  // namespace engine
