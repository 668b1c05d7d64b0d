#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

// What a GIF's blocks say about it, read without decoding a pixel: the canvas, the
// frames and the pixels decoding them would take, so that a GIF too large to hold is
// refused before any memory is spent on it. Reading stops at the trailer, at a block
// it does not know and where the data ends; the decoder reports those.
struct GifLayout {
  int width = 0;
  int height = 0;
  int frames = 0;
  // Each frame decodes to a whole canvas, from a raster of its own rectangle: it counts
  // the larger of the two.
  uint64_t pixels = 0;

  // Empty when the data has no GIF signature.
  static std::optional<GifLayout> Read(const uint8_t* data, size_t size);
};

}  // namespace engine
