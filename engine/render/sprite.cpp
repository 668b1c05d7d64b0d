/*
 * Pairs a texture with a pixel rectangle and a pivot, and turns the rectangle into texture
 * coordinates. The constructor replaces a null texture with the white one, so the other methods
 * can use texture_ unchecked.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Vec4 rect, Vec2 pivot)
    : texture_(texture ? std::move(texture) : Texture2D::White()), rect_(rect), pivot_(pivot) {
  name = texture_->name;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vec2 pivot) {
  const Vec4 whole(0, 0, texture ? texture->width() : 1, texture ? texture->height() : 1);
  return std::make_shared<Sprite>(std::move(texture), whole, pivot);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& contentPath) {
  auto texture = Texture2D::Load(contentPath);
  if (!texture) return nullptr;
  auto sprite = Create(texture);
  sprite->name = contentPath;
  return sprite;
}

Vec4 Sprite::uv() const {
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // In a 128x64 texture, the rectangle (32, 0, 32, 64) gives (0.25, 0, 0.5, 1).
  return Vec4(rect_.x / w, rect_.y / h, (rect_.x + rect_.z) / w, (rect_.y + rect_.w) / h);
}

}  // namespace engine
