/*
 * Builds pixel buffers from given dimensions, raw bytes or encoded images. Loading a file reads
 * its bytes and hands them to the decoder, which reports failure as null plus a message. Loading
 * by content path asks the content library instead, and gives null without a message when the path
 * is empty or no library exists.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>

#include "engine/base/file_bytes.h"
#include "engine/content/content_library.h"

namespace engine {
namespace {
// Atomic because textures may be constructed on several threads at once, and each needs its own
// id.
std::atomic<uint64_t> nextId{1};
constexpr int kMaxSide = 16384;
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0),
      id_(nextId++) {}

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(TextureFormat::RGBA8),
      pixels_(std::move(rgba)),
      id_(nextId++) {
  // Pads with zeros or cuts the buffer to fit the clamped size: 0x5 becomes 1x5, so 20 bytes.
  pixels_.resize(static_cast<size_t>(width_) * height_ * bytesPerPixel());
}

std::shared_ptr<Texture2D> Texture2D::Decode(const uint8_t* data, size_t size, std::string& error) {
  int w = 0, h = 0, channels = 0;
  if (size == 0 || size > static_cast<size_t>(INT32_MAX) ||
      !stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
    error = "not an image file";
    return nullptr;
  }
  // Checked from the header alone, before the decoder allocates width x height x 4 bytes.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    error = "the image's size is out of range";
    return nullptr;
  }
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!decoded) {
    error = std::string("damaged image: ") + stbi_failure_reason();
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  // The sizes match because the 4 above forces four channels and the new texture defaults to
  // RGBA8.
  std::memcpy(texture->pixels().data(), decoded, texture->pixels().size());
  stbi_image_free(decoded);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file,
                                               std::string& error) {
  const auto bytes = ReadFileBytes(file, error);
  return bytes ? Decode(bytes->data(), bytes->size(), error) : nullptr;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& contentPath) {
  if (contentPath.empty() || !ContentLibrary::exists()) return nullptr;
  return std::static_pointer_cast<Texture2D>(ContentLibrary::Get().Resource(contentPath));
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(1, 1);
    std::fill(t->pixels().begin(), t->pixels().end(), uint8_t{255});
    t->name = "white";
    return t;
  }();
  return white;
}

}  // namespace engine
