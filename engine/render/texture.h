#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };
enum class TextureFormat { RGBA8, Alpha8 };

// An image in memory, rows top first. The renderer uploads it when first drawn and
// again after each Apply(); decoding needs no graphics context, so content loads and
// downloads can make textures on any thread.
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA8);
  // An RGBA8 texture that takes over `rgba` (width x height pixels, rows top first)
  // without copying it: made on a worker, it costs the frame that shows it nothing.
  Texture2D(int width, int height, std::vector<uint8_t> rgba);

  // PNG, JPEG, BMP, TGA or GIF (first frame); null with a message if undecodable.
  static std::shared_ptr<Texture2D> Decode(const uint8_t* data, size_t size, std::string& error);
  static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file, std::string& error);
  // A texture of the live content ("textures/grass.png"), decoded once.
  static std::shared_ptr<Texture2D> Load(const std::string& contentPath);
  // One opaque white pixel, for untextured drawing.
  static const std::shared_ptr<Texture2D>& White();

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Marks the pixels as changed, so the renderer uploads them again.
  void Apply() { ++version_; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrap wrapMode = TextureWrap::Repeat;
  // Where it came from: a content path, or empty for textures made at run time.
  std::string name;

  // Identity and change count for the renderer's upload cache.
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }

 private:
  int width_, height_;
  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint32_t version_ = 1;
};

}  // namespace engine
