#pragma once
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

// A picture cut from a texture: a rectangle in pixels (origin at the texture's
// bottom-left) and a pivot within it (0..1).
class Sprite {
 public:
  Sprite(std::shared_ptr<Texture2D> texture, Vec4 rect, Vec2 pivot = Vec2(0.5f));

  // The whole texture with its pivot at the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture,
                                        Vec2 pivot = Vec2(0.5f));
  // The whole texture of the live content's file ("textures/face.png").
  static std::shared_ptr<Sprite> Load(const std::string& contentPath);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // x, y, width, height in pixels.
  Vec4 rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size() const { return Vec2(rect_.z, rect_.w); }
  // The rectangle in texture coordinates: u0, v0, u1, v1.
  Vec4 uv() const;
  // The content path it was loaded from, or the texture's name.
  std::string name;

 private:
  std::shared_ptr<Texture2D> texture_;
  Vec4 rect_;
  Vec2 pivot_;
};

}  // namespace engine
