/*
 * Places styled text in a rectangle, in stages that each feed the next. Letters flattens the runs
 * into one list of characters with their size, colour and advance; BreakLines cuts that list into
 * index ranges, and Measure gives each range its height and visible width. LayOutText then drops
 * lines that do not fit if asked, aligns the block and walks a pen along each baseline. Glyphs are
 * rasterised in pixels but positions are in canvas units, so font measures are converted on the
 * way.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace engine {
namespace {
constexpr float kItalicSlant = 0.2f;

struct Letter {
  char32_t code;
  float size;  // canvas units
  int pixels;  // rasterised size
  bool bold, italic;
  Color color;
  float advance;  // canvas units
};

struct Line {
  size_t begin, end;  // letters [begin, end)
  float width = 0;
  float ascent = 0, descent = 0, height = 0;
};

std::vector<Letter> Letters(const std::vector<TextRun>& runs, Font& font,
                            const TextLayoutSettings& s) {
  std::vector<Letter> letters;
  for (const TextRun& run : runs) {
    const float size = run.style.size.value_or(s.fontSize);
    // At least one pixel, since Measure divides by this number.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * s.pixelsPerUnit)));
    const bool bold = s.bold || run.style.bold;
    const bool italic = s.italic || run.style.italic;
    // A tag's colour replaces the label's but is multiplied by its alpha, so coloured words fade
    // along with the label.
    const Color color = run.style.color ? *run.style.color * Color(1, 1, 1, s.color.a) : s.color;
    for (char32_t c : DecodeUtf8(run.text)) {
      const float advance = c == U'\n' ? 0 : font.glyph(c, pixels, bold).advance / s.pixelsPerUnit;
      letters.push_back({c, size, pixels, bold, italic, color, advance});
    }
  }
  return letters;
}

// Breaks at newlines, and before a word that would pass the width.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width, bool wrap) {
  std::vector<Line> lines;
  Line line{0, 0};
  size_t lastBlank = std::string::npos;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& l = letters[i];
    if (l.code == U'\n') {
      line.end = i;
      lines.push_back(line);
      line = Line{i + 1, i + 1};
      lastBlank = std::string::npos;
      continue;
    }
    // A blank never starts a new line, so blanks may hang past the edge, and a line takes at least
    // one letter even if that letter is too wide. The 0.01 absorbs rounding.
    if (wrap && line.width + l.advance > width + 0.01f && i > line.begin && l.code != U' ') {
      // Cuts at the last blank and drops it, or right before this letter if the line has none.
      // With advances of 10 and a width of 50, "abc def" overflows at 'e': the first line keeps
      // "abc" and the next starts at 'd'.
      const size_t cut = lastBlank != std::string::npos ? lastBlank : i;
      line.end = cut;
      lines.push_back(line);
      const size_t next = lastBlank != std::string::npos ? lastBlank + 1 : i;
      line = Line{next, next};
      lastBlank = std::string::npos;
      // Letters after the blank were already counted on the old line, so their advances move to
      // the new one.
      for (size_t k = next; k < i; ++k) line.width += letters[k].advance;
    }
    if (l.code == U' ') lastBlank = i;
    line.width += l.advance;
  }
  line.end = letters.size();
  // Added even when empty, so text ending in a newline gets a last blank line.
  lines.push_back(line);
  return lines;
}

void Measure(Line& line, const std::vector<Letter>& letters, Font& font,
             const TextLayoutSettings& s) {
  float largest = 0;
  int largestPixels = std::max(1, static_cast<int>(std::lround(s.fontSize * s.pixelsPerUnit)));
  for (size_t i = line.begin; i < line.end; ++i)
    if (letters[i].size > largest) {
      largest = letters[i].size;
      largestPixels = letters[i].pixels;
    }
  // A line without letters takes the label's own size, so blank lines keep their height.
  if (largest == 0) largest = s.fontSize;
  // Uses the rounded pixel size: 15 units at 1.5 pixels per unit rasterise at 23, so measures are
  // scaled by 15 / 23.
  const float toUnits = largest / largestPixels;
  line.ascent = font.ascender(largestPixels) * toUnits;
  line.descent = font.descender(largestPixels) * toUnits;
  line.height = font.lineHeight(largestPixels) * toUnits * s.lineSpacing;
  // Trailing blanks take no room when aligning.
  float width = 0, trimmed = 0;
  for (size_t i = line.begin; i < line.end; ++i) {
    width += letters[i].advance;
    if (letters[i].code != U' ') trimmed = width;
  }
  line.width = trimmed;
}

float Horizontal(TextAnchor a) {
  // Relies on TextAnchor listing its values row by row, left to right: MiddleRight is 5, giving
  // column 2 here and row 1 in Vertical.
  const int column = static_cast<int>(a) % 3;
  return column * 0.5f;
}

float Vertical(TextAnchor a) {
  const int row = static_cast<int>(a) / 3;
  return row * 0.5f;  // 0 upper, 0.5 middle, 1 lower
}
}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80         ? 0
                      : (c >> 5) == 6  ? 1
                      : (c >> 4) == 14 ? 2
                      : (c >> 3) == 30 ? 3
                                       : -1;
    char32_t code = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // A sequence cut off by the end of the text is malformed, and this check keeps the loop from
    // reading past it.
    bool ok = extra >= 0 && i + extra < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(ok ? code : U'\uFFFD');
    // After a malformed sequence only one byte is skipped, so decoding can pick up again at the
    // next valid lead byte.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::vector<PlacedGlyph> LayOutText(const std::vector<TextRun>& runs, Font& font,
                                    const TextLayoutSettings& s) {
  const std::vector<Letter> letters = Letters(runs, font, s);
  std::vector<Line> lines = BreakLines(letters, s.rect.z, s.wrap);
  float total = 0;
  size_t kept = 0;
  for (Line& line : lines) {
    Measure(line, letters, font, s);
    // The first line is kept even if it is too tall. A candidate needs room only for its ascent
    // and descent, not its full line height.
    if (s.truncate && kept > 0 && total + line.ascent + line.descent > s.rect.w + 0.01f) break;
    total += kept + 1 < lines.size() ? line.height : line.ascent + line.descent;
    ++kept;
  }
  lines.resize(kept);
  // Summed again because dropping lines makes an earlier one the last, and the last line counts
  // without its spacing.
  total = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    total += i + 1 < lines.size() ? lines[i].height : lines[i].ascent + lines[i].descent;

  std::vector<PlacedGlyph> placed;
  // With y going up, a block of 40 in a rectangle from 0 to 100 starts at 100 - 60 * 0.5 = 70 when
  // centred. A block that is too tall spills over both edges equally.
  const float top = s.rect.y + s.rect.w - (s.rect.w - total) * Vertical(s.alignment);
  float lineTop = top;
  for (const Line& line : lines) {
    const float baseline = lineTop - line.ascent;
    float pen = s.rect.x + (s.rect.z - line.width) * Horizontal(s.alignment);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& l = letters[i];
      const Font::Glyph g = font.glyph(l.code, l.pixels, l.bold);
      // Glyphs without an image, such as blanks, add no quad but still move the pen.
      if (g.width > 0 && g.height > 0) {
        const float unit = 1.0f / s.pixelsPerUnit;
        const Vec2 min(pen + g.left * unit, baseline + (g.top - g.height) * unit);
        placed.push_back({min, min + Vec2(g.width, g.height) * unit, g.uv, l.color,
                          l.italic ? kItalicSlant : 0.0f, baseline});
      }
      pen += l.advance;
    }
    lineTop -= line.height;
  }
  return placed;
}

}  // namespace engine
