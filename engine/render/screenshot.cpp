/*
 * Checks the pixels, makes an opaque copy of them and writes that as a PNG.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
  // A 2x2 picture needs 16 bytes; a longer buffer is accepted and its tail ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "no picture to write";
    return false;
  }
  std::vector<uint8_t> opaque(rgba.begin(), rgba.begin() + static_cast<long>(width) * height * 4);
  // Alpha is every fourth byte, at 3, 7, 11 and so on.
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  if (!stbi_write_png(file.c_str(), width, height, 4, opaque.data(), width * 4)) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace engine
