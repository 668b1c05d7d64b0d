#include "engine/platform/gif_layout.h"

#include <algorithm>

#include "engine/platform/picture_format.h"

namespace engine {
namespace {
constexpr uint8_t kImage = 0x2c;
constexpr uint8_t kExtension = 0x21;
constexpr size_t kHeaderBytes = 6, kScreenBytes = 7, kImageBytes = 9;

// Reads forward through the bytes; every read is checked with Has first.
class Cursor {
 public:
  Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Has(size_t n) const { return size_ - at_ >= n; }
  uint8_t Byte() { return data_[at_++]; }
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }
  void Skip(size_t n) { at_ += n; }
  // Over a chain of data sub-blocks and its empty terminator; false if the data ends.
  bool SkipSubBlocks() {
    while (Has(1)) {
      const size_t length = Byte();
      if (length == 0) return true;
      if (!Has(length)) return false;
      Skip(length);
    }
    return false;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

size_t ColorTableBytes(uint8_t flags) {
  return flags & 0x80 ? size_t(3) << ((flags & 7) + 1) : 0;
}
}  // namespace

std::optional<GifLayout> GifLayout::Read(const uint8_t* data, size_t size) {
  if (PictureFormatOf(data, size) != PictureFormat::Gif) return std::nullopt;
  GifLayout layout;
  Cursor in(data + kHeaderBytes, size - kHeaderBytes);
  if (!in.Has(kScreenBytes)) return layout;
  layout.width = in.Word();
  layout.height = in.Word();
  const uint8_t flags = in.Byte();
  in.Skip(2);  // background colour and pixel aspect
  if (!in.Has(ColorTableBytes(flags))) return layout;
  in.Skip(ColorTableBytes(flags));
  const uint64_t canvas = static_cast<uint64_t>(layout.width) * layout.height;
  while (in.Has(1)) {
    const uint8_t block = in.Byte();
    if (block == kImage) {
      if (!in.Has(kImageBytes)) break;
      in.Skip(4);  // left and top
      const uint64_t width = in.Word(), height = in.Word();
      const uint8_t imageFlags = in.Byte();
      ++layout.frames;
      layout.pixels += std::max(canvas, width * height);
      const size_t skip = ColorTableBytes(imageFlags) + 1;  // and the LZW code size
      if (!in.Has(skip)) break;
      in.Skip(skip);
    } else if (block == kExtension) {
      if (!in.Has(1)) break;
      in.Skip(1);  // its label
    } else {
      break;  // the trailer, or damage
    }
    if (!in.SkipSubBlocks()) break;
  }
  return layout;
}

}  // namespace engine
