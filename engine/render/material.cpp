/*
 * Manages a material's main texture and makes independent copies of materials. Both texture
 * setters update the texture and its path together, so the two keep describing the same thing.
 */
#include "engine/render/material.h"

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/reflect/link_context.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
bool IsMainTexture(const std::string& name) {
  if (name == "_MainTex") return true;
  Log::Warning("materials have no texture named \"" + name + "\" (only _MainTex)");
  return false;
}
}  // namespace

void Material::SetMainTexturePath(std::string path) {
  std::shared_ptr<Texture2D> texture;
  try {
    // Loading into a local first means a failed load leaves the old texture and path in place.
    texture = Texture2D::Load(path);
  } catch (const ContentError& e) {
    throw FieldError(path + ": " + e.problem());
  }
  mainTexturePath_ = std::move(path);
  mainTexture_ = std::move(texture);
}

void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
  mainTexture_ = std::move(texture);
  mainTexturePath_ = mainTexture_ ? mainTexture_->name : "";
}

void Material::SetTextureOffset(const std::string& name, Vec2 offset) {
  if (IsMainTexture(name)) mainTextureOffset = offset;
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
  return IsMainTexture(name) ? mainTextureOffset : Vec2(0.0f);
}

// Copies field by field, so a field added to Material must be added here too, or clones get its
// default. The texture is shared with the original, not duplicated.
std::unique_ptr<Material> Material::Clone() const {
  auto copy = std::make_unique<Material>();
  copy->SetContentPath(contentPath());
  copy->shader = shader;
  copy->color = color;
  copy->mainTextureOffset = mainTextureOffset;
  copy->mainTextureScale = mainTextureScale;
  copy->skyTopColor = skyTopColor;
  copy->skyHorizonColor = skyHorizonColor;
  copy->groundColor = groundColor;
  copy->skyExponent = skyExponent;
  copy->sunSize = sunSize;
  copy->mainTexturePath_ = mainTexturePath_;
  copy->mainTexture_ = mainTexture_;
  return copy;
}

}  // namespace engine
