#pragma once
// Small picture files for the download tests: real encodings of a given size, and
// headers that claim sizes far beyond their bytes, so a test shows what is refused
// before any decoding starts.
#include <string>

namespace test {

// A grey picture of the given size, really encoded ("png" or "jpg").
std::string EncodedPicture(const std::string& format, int width, int height);
// A PNG signature and header block claiming the size, and no pixel data.
std::string PngHeader(int width, int height);
// A Radiance HDR picture of 2 by 2 pixels: a format the game does not take.
std::string RadiancePicture();
// A GIF of `frames` images of frameWidth x frameHeight on a canvas of the given size,
// each with an empty pixel stream: its blocks read, its pixels do not decode.
std::string GifBlocks(int width, int height, int frames, int frameWidth, int frameHeight);
inline std::string GifBlocks(int width, int height, int frames) {
  return GifBlocks(width, height, frames, width, height);
}

}  // namespace test
