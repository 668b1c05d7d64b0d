#pragma once
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/reflect/asset.h"

namespace engine {

class Texture2D;

// How a surface is drawn. Lit: the sun and the sky's ambient light. Unlit: its own
// colour. Transparent: unlit, blended by alpha. Additive: unlit, added to what is
// behind (glows, sparks). Skybox: a sky gradient with a sun disc, for the render
// settings' sky.
enum class ShaderKind { Lit, Unlit, Transparent, Additive, Skybox };

// A surface description, loaded from content ("assets/materials/grass.json") and
// shared by every renderer that names it. A renderer that changes its material gets
// its own copy (Renderer::material()).
class Material : public Asset {
 public:
  ShaderKind shader = ShaderKind::Lit;
  Color color{1.0f};
  // The main texture ("_MainTex") is tiled by the scale and shifted by the offset.
  Vec2 mainTextureOffset{0.0f};
  Vec2 mainTextureScale{1.0f};
  // Skybox: the gradient from the zenith to the horizon, the ground below, the
  // gradient's sharpness and the sun disc's angular radius in degrees.
  Color skyTopColor{0.25f, 0.45f, 0.85f, 1.0f};
  Color skyHorizonColor{0.75f, 0.85f, 0.95f, 1.0f};
  Color groundColor{0.35f, 0.33f, 0.3f, 1.0f};
  float skyExponent = 1.5f;
  float sunSize = 2.5f;

  // The main texture's content path ("" for none or a texture set at run time).
  std::string mainTexturePath() const { return mainTexturePath_; }
  // Loads the texture from content; a missing or undecodable file is a FieldError.
  void SetMainTexturePath(std::string path);
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture);

  // Named texture offsets as shaders name them; only "_MainTex" exists here.
  void SetTextureOffset(const std::string& name, Vec2 offset);
  Vec2 GetTextureOffset(const std::string& name) const;

  // A copy that can change without touching this one.
  std::unique_ptr<Material> Clone() const;

 private:
  std::string mainTexturePath_;
  std::shared_ptr<Texture2D> mainTexture_;
};

}  // namespace engine
