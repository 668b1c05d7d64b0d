/*
 * Turns WAV and Ogg Vorbis bytes into clips of interleaved 16-bit samples. Decode picks the
 * decoder from the leading bytes, not the file name, and both decoders get their clip from
 * NewClip, which limits its length. Failures return null with a message in error. Load takes
 * another route: it asks the content library for the resource and gives no message.
 */
#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>

#include "engine/base/file_bytes.h"
#include "engine/content/content_library.h"

namespace engine {
namespace {
// Atomic, so clips made on different threads still get different ids.
std::atomic<uint64_t> nextId{1};
// Ten minutes of stereo at 48 kHz: longer files are not game sounds.
constexpr size_t kMaxSamples = size_t(48000) * 2 * 600;

uint32_t Le32(const uint8_t* p) {
  // The top byte is widened as unsigned because a value of 128 or more shifted by 24 would not fit
  // an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int16_t SampleAt(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    // Clamped first, since a sample of 1.5 would overflow 16 bits; it becomes 32767.
    f = f > 1 ? 1 : f < -1 ? -1 : f;
    return static_cast<int16_t>(f * 32767);
  }
  switch (bits) {
    case 8:
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes
      // 32512.
      return static_cast<int16_t>((p[0] - 128) << 8);
    case 16:
      return static_cast<int16_t>(Le16(p));
    case 24:
      // Wider PCM keeps its top two bytes: the bytes 56 34 12 (hex) give 0x1234.
      return static_cast<int16_t>(p[1] | (p[2] << 8));
    default:
      return static_cast<int16_t>(p[2] | (p[3] << 8));
  }
}

// An empty clip of `count` samples, or null when that is longer than a sound may be.
std::shared_ptr<AudioClip> NewClip(int channels, int rate, size_t count, std::string& error) {
  if (count > kMaxSamples) {
    error = "the sound is too long";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->channels = channels;
  clip->frequency = rate;
  clip->samples.resize(count);
  return clip;
}

std::shared_ptr<AudioClip> DecodeWav(const uint8_t* data, size_t size, std::string& error) {
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* pcm = nullptr;
  size_t pcmBytes = 0;
  // Chunks start after the 12-byte RIFF header, whose presence Decode has checked. They may come
  // in any order, so the format is judged after the loop.
  for (size_t at = 12; at + 8 <= size;) {
    const uint32_t chunk = Le32(data + at + 4);
    const uint8_t* body = data + at + 8;
    // A chunk claiming more bytes than the file holds is cut to what is there, so a truncated
    // sound still loads.
    const size_t available = std::min<size_t>(chunk, size - at - 8);
    if (std::memcmp(data + at, "fmt ", 4) == 0 && available >= 16) {
      format = Le16(body);
      channels = Le16(body + 2);
      rate = static_cast<int>(Le32(body + 4));
      bits = Le16(body + 14);
      if (format == 0xFFFE && available >= 26) format = Le16(body + 24);  // extensible
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      pcm = body;
      pcmBytes = available;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 14, header included.
    at += 8 + static_cast<size_t>(chunk) + (chunk & 1);
  }
  const bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 || isFloat) || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    error = "unsupported WAV encoding (PCM or 32-bit float only)";
    return nullptr;
  }
  if (channels < 1 || channels > 2 || rate <= 0 || !pcm) {
    error = "a WAV file needs one or two channels, a rate and data";
    return nullptr;
  }
  const size_t bytesPerSample = static_cast<size_t>(bits / 8);
  // Drops a partial frame at the end: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are
  // kept.
  const size_t count = pcmBytes / bytesPerSample / channels * channels;
  auto clip = NewClip(channels, rate, count, error);
  if (!clip) return nullptr;
  for (size_t i = 0; i < count; ++i)
    clip->samples[i] = SampleAt(pcm + i * bytesPerSample, bits, isFloat);
  return clip;
}

std::shared_ptr<AudioClip> DecodeOgg(const uint8_t* data, size_t size, std::string& error) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames =
      stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    error = "damaged Ogg Vorbis data";
    return nullptr;
  }
  // The decoder allocates this buffer with malloc; the owner frees it on every return below.
  std::unique_ptr<short, void (*)(void*)> owned(decoded, std::free);
  if (channels < 1 || channels > 2 || rate <= 0) {
    error = "an Ogg sound needs one or two channels";
    return nullptr;
  }
  // The decoder counts frames, one sample per channel each, while the clip counts single samples.
  const size_t count = static_cast<size_t>(frames) * channels;
  auto clip = NewClip(channels, rate, count, error);
  if (!clip) return nullptr;
  std::copy(decoded, decoded + count, clip->samples.begin());
  return clip;
}
}  // namespace

AudioClip::AudioClip() : id_(nextId++) {}

int AudioClip::frameCount() const {
  return channels > 0 ? static_cast<int>(samples.size() / channels) : 0;
}

float AudioClip::length() const {
  return frequency > 0 ? static_cast<float>(frameCount()) / frequency : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const uint8_t* data, size_t size, std::string& error) {
  // The Ogg decoder takes its size as an int, so the cast in DecodeOgg relies on this limit.
  if (size > static_cast<size_t>(INT32_MAX)) {
    error = "the file is too large";
    return nullptr;
  }
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
    return DecodeWav(data, size, error);
  if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return DecodeOgg(data, size, error);
  error = "not a WAV or Ogg Vorbis file";
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file,
                                               std::string& error) {
  const auto bytes = ReadFileBytes(file, error);
  return bytes ? Decode(bytes->data(), bytes->size(), error) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& contentPath) {
  if (contentPath.empty() || !ContentLibrary::exists()) return nullptr;
  // The cast is unchecked, so the path must name a sound.
  return std::static_pointer_cast<AudioClip>(ContentLibrary::Get().Resource(contentPath));
}

}  // namespace engine
