/*
 * Builds picture files in memory as byte strings, either through stb's encoders or by writing a
 * format's fields by hand. The hand-built kinds share two helpers, since PNG stores its numbers
 * high byte first and GIF low byte first.
 */
#include "crafted_pictures.h"

#include <stb_image_write.h>

#include <cstdint>
#include <vector>

namespace test {
namespace {
// stb may deliver one picture in several pieces, so each piece is added to the string behind
// `out`.
void Append(void* out, void* data, int size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
}
void BigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}
// Keeps the low 16 bits: 300 becomes 2c 01.
void LittleEndian(std::string& out, int value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8 & 0xff);
}
}  // namespace

std::string EncodedPicture(const std::string& format, int width, int height) {
  // Widening before the product keeps large sizes from overflowing int.
  const std::vector<uint8_t> grey(static_cast<size_t>(width) * height * 3, 128);
  std::string bytes;
  if (format == "png")
    stbi_write_png_to_func(Append, &bytes, width, height, 3, grey.data(), width * 3);
  else
    stbi_write_jpg_to_func(Append, &bytes, width, height, 3, grey.data(), 90);
  return bytes;
}

std::string PngHeader(int width, int height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The block's data length: two 4-byte sizes and the 5 bytes after them.
  BigEndian(bytes, 13);
  bytes += "IHDR";
  BigEndian(bytes, width);
  BigEndian(bytes, height);
  bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  BigEndian(bytes, 0);                              // its check sum, which no reader needs
  return bytes;
}

std::string RadiancePicture() {
  // Four pixels of four bytes each follow the size line.
  return "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 2\n" + std::string(16, '\x80');
}

std::string GifBlocks(int width, int height, int frames, int frameWidth, int frameHeight) {
  std::string bytes = "GIF89a";
  LittleEndian(bytes, width);
  LittleEndian(bytes, height);
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  bytes += std::string("\x80\x00\x00", 3);  // a global table of two colours follows
  bytes += std::string("\x00\x00\x00\xff\xff\xff", 6);
  for (int i = 0; i < frames; ++i) {
    bytes += std::string("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8);  // a 0.1 s delay
    bytes += ',';
    LittleEndian(bytes, 0);
    LittleEndian(bytes, 0);
    LittleEndian(bytes, frameWidth);
    LittleEndian(bytes, frameHeight);
    bytes += std::string("\x00\x02\x00", 3);  // no local table; code size 2; no data
  }
  return bytes + ";";
}

}  // namespace test
