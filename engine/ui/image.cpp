/*
 * Draws a sprite, or an untextured shape without one, in one of three ways: whole, cut in nine, or
 * partly filled. Draw reads the rectangle and the sprite's uvs, fits the aspect if asked, and
 * passes both to the code for the type. Rectangles are stored as x, y, width, height but uvs as
 * two opposite corners, so z and w mean different things in each. Shapes are worked out in local
 * units and pass through ToScreen last.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/content_error.h"
#include "engine/reflect/link_context.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// A point of the rectangle and its texture coordinate, by linear mapping.
Vec2 UvAt(const Vec4& rect, const Vec4& uv, Vec2 p) {
  // The lower bound avoids dividing by a zero size. In a rectangle 100 wide from x = 0 with u from
  // 0.2 to 0.6, x = 25 gives 0.25 and so u = 0.3.
  const Vec2 t = (p - Vec2(rect.x, rect.y)) / glm::max(Vec2(rect.z, rect.w), Vec2(1e-6f));
  return Vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
}

// `r` is the area drawn and `rect` the area the uvs span. When `r` is only a part of `rect`, that
// part of the picture shows at its normal size instead of the whole squeezed in.
void Quad(DrawList2D& list, const Mat4& toScreen, const Vec4& r, const Vec4& rect, const Vec4& uv,
          const Color& color, const Texture2D* texture) {
  const Vec2 local[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  Vec2 corners[4], uvs[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = ToScreen(toScreen, local[i]);
    uvs[i] = UvAt(rect, uv, local[i]);
  }
  list.AddQuad(corners, uvs, color, texture);
}

// Where a ray from the rectangle's centre leaves it.
Vec2 Edge(const Vec4& rect, Vec2 direction) {
  const Vec2 half(rect.z / 2, rect.w / 2);
  // The nearer side stops the ray; one parallel to a side gets a huge distance, so the other side
  // decides. In a 100 by 40 rectangle, a 45 degree ray meets the top, 20 right of and 20 above the
  // centre.
  const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
  const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
  return Vec2(rect.x, rect.y) + half + direction * std::min(tx, ty);
}
}  // namespace

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, since comparisons with it are false, so it becomes 0 first.
  fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
}

std::string Image::spritePath() const {
  return sprite_ ? sprite_->name : "";
}

std::shared_ptr<Sprite> LoadSpriteField(const std::string& path) {
  if (path.empty()) return nullptr;
  try {
    return Sprite::Load(path);
  } catch (const ContentError& e) {
    throw FieldError(path + ": " + e.problem());
  }
}

void Image::SetSpritePath(std::string path) {
  if (path.empty()) {
    sprite_.reset();
    return;
  }
  // LoadSpriteField throws before the assignment, so a bad path leaves the old sprite in place.
  if (auto loaded = LoadSpriteField(path)) sprite_ = std::move(loaded);
}

void Image::Draw(DrawList2D& list, const Mat4& toScreen, float) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Vec4 rect = rt->rect();
  const Vec4 uv = sprite_ ? sprite_->uv() : Vec4(0, 0, 1, 1);
  // The height checks keep both divisions below from dividing by zero.
  if (preserveAspect && sprite_ && sprite_->size().y > 0 && rect.w > 0) {
    const float aspect = sprite_->size().x / sprite_->size().y;
    // The longer side gives way: a square sprite in a 200 by 100 rectangle becomes 100 by 100, and
    // the next step moves it 50 right to centre it.
    const Vec2 fitted =
        rect.z / rect.w > aspect ? Vec2(rect.w * aspect, rect.w) : Vec2(rect.z, rect.z / aspect);
    rect = Vec4(rect.x + (rect.z - fitted.x) / 2, rect.y + (rect.w - fitted.y) / 2, fitted);
  }
  if (type == ImageType::Simple)
    Quad(list, toScreen, rect, rect, uv, drawnColor(),
         sprite_ ? sprite_->texture().get() : nullptr);
  else if (type == ImageType::Sliced)
    DrawSliced(list, toScreen, rect, uv);
  else
    DrawFilled(list, toScreen, rect, uv);
}

// Three columns and three rows: the corners at the border's size (times the scale),
// shrunk together where the rectangle is narrower than two of them.
void Image::DrawSliced(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv) {
  const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
  const Vec2 pixels = sprite_ ? sprite_->size() : Vec2(1.0f);
  const Vec4 b = glm::max(border, Vec4(0.0f));
  Vec4 units = b * borderScale;
  // Borders of 20 left and right in a width of 30 are scaled by 0.75 to 15 each, leaving a middle
  // of no width. The axes are fitted separately, so a narrow rectangle doesn't flatten the
  // vertical borders.
  const float fitX = units.x + units.z > rect.z ? rect.z / (units.x + units.z) : 1.0f;
  const float fitY = units.y + units.w > rect.w ? rect.w / (units.y + units.w) : 1.0f;
  units *= Vec4(fitX, fitY, fitX, fitY);
  const float xs[4] = {rect.x, rect.x + units.x, rect.x + rect.z - units.z, rect.x + rect.z};
  const float ys[4] = {rect.y, rect.y + units.y, rect.y + rect.w - units.w, rect.y + rect.w};
  const Vec2 du = Vec2(uv.z - uv.x, uv.w - uv.y) / glm::max(pixels, Vec2(1.0f));
  // These use the border before scaling and shrinking, so a shrunk corner still shows its whole
  // piece of the sprite. With u from 0 to 1, 64 pixels and borders of 16, the cuts are 0, 0.25,
  // 0.75 and 1.
  const float us[4] = {uv.x, uv.x + b.x * du.x, uv.z - b.z * du.x, uv.z};
  const float vs[4] = {uv.y, uv.y + b.y * du.y, uv.w - b.w * du.y, uv.w};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const Vec4 cell(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
      // Skips the columns and rows left empty by a zero border or by shrinking.
      if (cell.z <= 0 || cell.w <= 0) continue;
      Quad(list, toScreen, cell, cell, Vec4(us[col], vs[row], us[col + 1], vs[row + 1]),
           drawnColor(), texture);
    }
}

void Image::DrawFilled(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv) {
  if (fillAmount_ <= 0) return;
  const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
  Vec4 part = rect;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      part.z = rect.z * fillAmount_;
      // From the far side the part slides instead of growing from the start: at 0.25 of 200 it is
      // 50 wide and begins 150 in.
      if (fillOrigin == 1) part.x = rect.x + rect.z - part.z;
      break;
    case FillMethod::Vertical:
      part.w = rect.w * fillAmount_;
      if (fillOrigin == 1) part.y = rect.y + rect.w - part.w;
      break;
    case FillMethod::Radial360:
      DrawRadial(list, toScreen, rect, uv);
      return;
  }
  Quad(list, toScreen, part, rect, uv, drawnColor(), texture);
}

// A fan from the centre, swept from the origin side by fillAmount × 360 degrees; the
// rectangle's corners are sweep stops too, so every triangle stays inside it.
void Image::DrawRadial(DrawList2D& list, const Mat4& toScreen, const Vec4& rect, const Vec4& uv) {
  const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
  const Vec2 centre(rect.x + rect.z / 2, rect.y + rect.w / 2);
  const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  const float start = starts[std::clamp(fillOrigin, 0, 3)];
  // Angles grow counter-clockwise with y up, so a clockwise sweep runs through them negatively.
  const float sign = fillClockwise ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * 2 * kPi;
  std::vector<float> stops = {0, sweep};
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner(i % 2 ? rect.x + rect.z : rect.x, i / 2 ? rect.y + rect.w : rect.y);
    // Turns each corner's angle into its distance along the sweep, wrapped into one turn. For a
    // square filled clockwise from the bottom, the bottom left corner lies at 45 degrees and the
    // bottom right at 315, so a quarter fill has stops 0, 45 and 90 and draws two triangles.
    float a = sign * (std::atan2(corner.y - centre.y, corner.x - centre.x) - start);
    a = std::fmod(std::fmod(a, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (a < sweep) stops.push_back(a);
  }
  // The corners were added in index order; the fan joins neighbouring stops, so they must be in
  // sweep order.
  std::sort(stops.begin(), stops.end());
  const Color color = drawnColor();
  auto vertex = [&](Vec2 p) {
    return DrawList2D::Vertex{ToScreen(toScreen, p), UvAt(rect, uv, p), color};
  };
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    // Drops slivers where a corner falls on the start or end of the sweep.
    if (stops[i + 1] - stops[i] < 1e-6f) continue;
    const float a0 = start + sign * stops[i], a1 = start + sign * stops[i + 1];
    const Vec2 p0 = Edge(rect, {std::cos(a0), std::sin(a0)});
    const Vec2 p1 = Edge(rect, {std::cos(a1), std::sin(a1)});
    // The uvs are taken from the whole rectangle, so the sweep uncovers the sprite without
    // distorting it.
    list.AddTriangle(vertex(centre), vertex(p0), vertex(p1), texture);
  }
}

}  // namespace engine
