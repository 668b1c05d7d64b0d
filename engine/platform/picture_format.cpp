/*
 * Tells a picture's format by comparing its leading bytes with fixed signatures in turn; input
 * shorter than a signature cannot match it, so empty data comes out as Unknown.
 */
#include "engine/platform/picture_format.h"

#include <cstring>

namespace engine {
namespace {
bool StartsWith(const uint8_t* data, size_t size, const char* signature, size_t length) {
  // The size test comes first, so memcmp never reads past the end of a short buffer.
  return size >= length && std::memcmp(data, signature, length) == 0;
}
}  // namespace

PictureFormat PictureFormatOf(const uint8_t* data, size_t size) {
  if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return PictureFormat::Png;
  if (StartsWith(data, size, "\xff\xd8\xff", 3)) return PictureFormat::Jpeg;
  if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
    return PictureFormat::Gif;
  return PictureFormat::Unknown;
}

}  // namespace engine
