#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The picture formats the game takes from a server, told by their signatures (the
// first bytes), never by an address's ending or a server's word.
enum class PictureFormat { Unknown, Png, Jpeg, Gif };

PictureFormat PictureFormatOf(const uint8_t* data, size_t size);

// A downloaded picture may be at most this many pixels wide and high: a phone shows
// promotion art far smaller, and one picture this size already holds 64 MiB decoded.
constexpr int kMaxPictureSide = 4096;

}  // namespace engine
