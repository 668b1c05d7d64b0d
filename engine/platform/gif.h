#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An animated GIF decoded into whole pictures: each frame is the full canvas as it
// shows at that moment (earlier frames and disposal applied), RGBA rows top first.
struct GifAnimation {
  struct Frame {
    std::vector<uint8_t> rgba;
    float delay = 0.1f;  // seconds this frame stays on screen
  };
  int width = 0;
  int height = 0;
  std::vector<Frame> frames;

  float duration() const;
};

// The pixels a GIF's frames may hold together, each frame a whole canvas: 64 MiB as
// RGBA, one still picture of the largest size.
constexpr uint64_t kMaxGifPixels = uint64_t(4096) * 4096;
// The frames a GIF may hold: each becomes a texture of its own, so a file of countless
// tiny frames costs what the pixel budget does not count. A banner loops a few seconds.
constexpr int kMaxGifFrames = 1000;

// Null with a message in `error` when the bytes are not a GIF, are damaged, or would
// decode to more than the game holds: a canvas over kMaxPictureSide on a side, or
// more than kMaxGifFrames frames or frames of more than kMaxGifPixels together. The size is read
// from the GIF's blocks before anything is decoded.
std::shared_ptr<GifAnimation> DecodeGif(const uint8_t* data, size_t size, std::string& error);
std::shared_ptr<GifAnimation> LoadGif(const std::filesystem::path& file, std::string& error);

}  // namespace engine
