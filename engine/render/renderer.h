#pragma once
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

// Base of everything the renderer draws in the world: a material and shadow flags.
// The authored material is shared; material() gives this renderer its own copy the
// first time it is asked for, so changing it (a scrolling texture) touches no other.
class Renderer : public Component {
 public:
  Ref<Material> sharedMaterial;
  bool castShadows = true;
  bool receiveShadows = true;

  Material& material();
  // What is drawn: the own copy, else the shared material, else the kind's default.
  const Material& drawnMaterial() const;
  // The drawn material's "_MainTex" offset; setting it goes to the own copy.
  Vec2 mainTextureOffset() const { return drawnMaterial().mainTextureOffset; }
  void SetMainTextureOffset(Vec2 offset) { material().mainTextureOffset = offset; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;
  // The material drawn when none is set.
  virtual ShaderKind defaultShader() const { return ShaderKind::Lit; }

 private:
  std::unique_ptr<Material> own_;
};

// One of the built-in shapes or a mesh file from content, drawn with the material.
class MeshRenderer : public Renderer {
 public:
  // A primitive name ("Box", "Sphere" ...) or a content path ("meshes/horse.obj").
  std::string meshName() const { return meshName_; }
  // An unknown name or a broken file is a FieldError.
  void SetMeshName(std::string name);
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);

 private:
  std::string meshName_;
  std::shared_ptr<const Mesh> mesh_;
};

// The material every renderer of a kind falls back to.
const Material& DefaultMaterial(ShaderKind kind);

}  // namespace engine
