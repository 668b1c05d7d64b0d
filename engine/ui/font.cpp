/*
 * Opens typefaces with FreeType and renders glyphs on demand into one alpha texture, remembering
 * each by code point, size and boldness. Get opens a path once; glyph() then answers from the
 * cache or renders the glyph, asks Place for room and copies the bitmap in. When the atlas is
 * full, everything is cleared and the generation rises, so a caller holding uvs must compare
 * generation() and fetch them again.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/content/content_library.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 2048;
constexpr int kMaxPixelSize = 512;

FT_Library Library() {
  // Started once, on first use. If that fails the null stays, and every later Face::Open returns
  // null.
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType cannot start");
    return l;
  }();
  return library;
}

// "fonts/DejaVuSans.ttf" becomes "fonts/DejaVuSans-Bold.ttf".
std::string BoldVariant(const std::string& regular) {
  const std::filesystem::path path(regular);
  return (path.parent_path() / (path.stem().string() + "-Bold" + path.extension().string()))
      .generic_string();
}

// The file a font's content path names inside the content folder; empty when it names
// none there (a path leading out of the folder included).
std::filesystem::path FontFile(const std::string& contentPath) {
  if (!ContentLibrary::exists()) return contentPath;
  try {
    return ContentLibrary::Get().Locate(contentPath);
  } catch (const BadContentPath&) {
    return {};
  }
}
}  // namespace

struct Font::Face {
  FT_Face face = nullptr;
  int pixelSize = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  static std::unique_ptr<Face> Open(const std::filesystem::path& file) {
    auto f = std::make_unique<Face>();
    if (!Library() || FT_New_Face(Library(), file.c_str(), 0, &f->face) != 0) return nullptr;
    return f;
  }
  // A face has one current size shared by metrics and glyph loading, so each user sets it first.
  // The zero width tells FreeType to use the height for both.
  void SetSize(int px) {
    if (px == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    pixelSize = px;
  }
};

Font::Font(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold)
    : regular_(std::move(regular)),
      bold_(std::move(bold)),
      atlas_(std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::Alpha8)) {
  atlas_->wrapMode = TextureWrap::Clamp;
  atlas_->name = "glyph atlas";
}

Font::~Font() = default;

Font* Font::Get(const std::string& contentPath) {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  auto it = fonts.find(contentPath);
  if (it != fonts.end()) return it->second.get();
  const std::filesystem::path file = FontFile(contentPath);
  std::unique_ptr<Face> regular = file.empty() ? nullptr : Face::Open(file);
  std::unique_ptr<Font> font;
  if (regular) {
    const std::filesystem::path bold = FontFile(BoldVariant(contentPath));
    font.reset(new Font(std::move(regular), bold.empty() ? nullptr : Face::Open(bold)));
  } else {
    Log::Error("cannot open the font " + contentPath);
  }
  // A failure is stored as null too, so the error is logged once per path and later calls return
  // null at once.
  return (fonts[contentPath] = std::move(font)).get();
}

float Font::ascender(int px) {
  regular_->SetSize(px);
  // FreeType gives these metrics in 1/64 pixel: 1216 means 19 pixels.
  return regular_->face->size->metrics.ascender / 64.0f;
}

float Font::descender(int px) {
  regular_->SetSize(px);
  // FreeType counts the descender as negative below the baseline, hence the sign change.
  return -regular_->face->size->metrics.descender / 64.0f;
}

float Font::lineHeight(int px) {
  regular_->SetSize(px);
  return regular_->face->size->metrics.height / 64.0f;
}

void Font::Clear() {
  std::fill(atlas_->pixels().begin(), atlas_->pixels().end(), uint8_t{0});
  // This destroys the glyphs that references returned by glyph() point to.
  glyphs_.clear();
  cursorX_ = cursorY_ = 1;
  rowHeight_ = 0;
  ++generation_;
}

// Shelf packing: glyphs go left to right in rows as tall as the tallest glyph in them.
bool Font::Place(int width, int height, int& x, int& y) {
  if (width + 2 > kAtlasSize || height + 2 > kAtlasSize) return false;
  // One pixel stays free around each glyph, so filtering at its edge doesn't pick up a neighbour.
  // With the cursor at 2000, a glyph 60 wide would need 2061 of 2048 pixels and starts a new row.
  if (cursorX_ + width + 1 > kAtlasSize) {
    cursorX_ = 1;
    cursorY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (cursorY_ + height + 1 > kAtlasSize) return false;
  x = cursorX_;
  y = cursorY_;
  cursorX_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  return true;
}

const Font::Glyph& Font::glyph(char32_t codepoint, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const bool synthetic = bold && !bold_;
  // The key holds the clamped size, so requests for 600 and 512 share one entry.
  const auto key = std::make_tuple(codepoint, pixelSize, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Face& face = bold && bold_ ? *bold_ : *regular_;
  face.SetSize(pixelSize);
  Glyph g;
  if (FT_Load_Char(face.face, codepoint, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = face.face->glyph;
    if (synthetic && slot->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Embolden(&slot->outline, pixelSize * 3);  // 26.6 units: about 1/20 em
    FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bitmap = slot->bitmap;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = slot->advance.x / 64.0f + (synthetic ? pixelSize / 20.0f : 0.0f);
    int x = 0, y = 0;
    // A space has no bitmap and takes no room, but keeps its advance. A glyph too large even for
    // the emptied atlas is treated likewise.
    if (g.width > 0 && g.height > 0 && !Place(g.width, g.height, x, y)) {
      Clear();
      if (!Place(g.width, g.height, x, y)) g.width = g.height = 0;
    }
    if (g.width > 0 && g.height > 0) {
      // Copied row by row because a bitmap row's pitch can differ from its width.
      for (int row = 0; row < g.height; ++row)
        std::memcpy(&atlas_->pixels()[static_cast<size_t>(y + row) * kAtlasSize + x],
                    bitmap.buffer + row * bitmap.pitch, static_cast<size_t>(g.width));
      atlas_->Apply();
      const float size = kAtlasSize;
      // Atlas rows count down from the top while v counts up: a glyph 20 high at y = 1 spans v
      // from 1 - 21/2048 to 1 - 1/2048.
      g.uv = Vec4(x / size, 1 - (y + g.height) / size, (x + g.width) / size, 1 - y / size);
    }
  }
  // A character that failed to load is cached as well, empty and with no advance, so it isn't
  // tried again until the next Clear.
  return glyphs_[key] = g;
}

}  // namespace engine
