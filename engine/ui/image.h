#pragma once
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

// Simple: the sprite stretched over the rectangle (or fitted, keeping its aspect).
// Sliced: cut in nine by `border`; the corners keep their size, the edges stretch
// along and the middle both ways (a rounded button of any width).
// Filled: only the share `fillAmount` of it, from the fill origin, horizontally,
// vertically or round the centre (a bar, a gauge, a countdown ring).
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture in its rectangle: a sprite (or plain white) tinted by the colour. Fill
// origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
// 1 right, 2 top, 3 left.
class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Sliced: the corners' widths in sprite pixels (left, bottom, right, top), and the
  // canvas units one sprite pixel takes. Corners too wide for the rectangle shrink
  // together, so a small button keeps round ends.
  Vec4 border{0.0f};
  float borderScale = 1.0f;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // As content names it ("textures/face.png"); a missing or broken file is a FieldError.
  std::string spritePath() const;
  void SetSpritePath(std::string path);

  void Draw(DrawList2D& list, const Mat4& toScreen, float pixelsPerUnit) override;

 private:
  // The drawn part of the rectangle, as a polygon in local units with its uvs.
  void DrawFilled(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv);
  void DrawSliced(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv);
  void DrawRadial(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv);

  float fillAmount_ = 1.0f;
  std::shared_ptr<Sprite> sprite_;
};

// A sprite field's file as content names it: none for an empty path; a missing or
// broken file is a FieldError naming it.
std::shared_ptr<Sprite> LoadSpriteField(const std::string& path);

}  // namespace engine
