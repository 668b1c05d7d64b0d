/*
 * Draws a label by copying its fields into layout settings, splitting its string into styled runs
 * and adding one textured quad for each glyph that LayOutText places. Without a rectangle, text or
 * font it draws nothing.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list_2d.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::Draw(DrawList2D& list, const Mat4& toScreen, float pixelsPerUnit) {
  RectTransform* rect = rectTransform();
  Font* face = rect && !text.empty() ? Font::Get(font) : nullptr;
  if (!face) return;
  TextLayoutSettings s;
  s.fontSize = static_cast<float>(fontSize);
  // The layout divides by this scale, so it must be above zero.
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  s.rect = rect->rect();
  s.alignment = alignment;
  s.wrap = wrap;
  s.truncate = truncate;
  s.lineSpacing = lineSpacing;
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  s.color = drawnColor();
  const std::vector<TextRun> runs =
      supportRichText ? ParseRichText(text) : std::vector<TextRun>{{text, TextStyle{}}};
  for (const PlacedGlyph& g : LayOutText(runs, *face, s)) {
    auto slanted = [&](Vec2 p) {
      // Shears in local units before the screen transform: with a slant of 0.2, a corner 10 units
      // above the baseline moves 2 to the right.
      return ToScreen(toScreen, {p.x + g.slant * (p.y - g.baseline), p.y});
    };
    const Vec2 corners[4] = {slanted(g.min), slanted({g.max.x, g.min.y}), slanted(g.max),
                             slanted({g.min.x, g.max.y})};
    const Vec2 uvs[4] = {{g.uv.x, g.uv.y}, {g.uv.z, g.uv.y}, {g.uv.z, g.uv.w}, {g.uv.x, g.uv.w}};
    list.AddQuad(corners, uvs, g.color, face->atlas().get());
  }
}

}  // namespace engine
