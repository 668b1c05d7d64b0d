#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound decoded into 16-bit samples, interleaved by channel (mono or stereo).
class AudioClip {
 public:
  std::vector<int16_t> samples;
  int channels = 1;
  int frequency = 44100;
  // The content path it came from.
  std::string name;

  int frameCount() const;
  // Seconds at normal pitch.
  float length() const;
  uint64_t id() const { return id_; }

  AudioClip();

  // WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis, told apart by their first
  // bytes; null with a message if the data is neither or is damaged.
  static std::shared_ptr<AudioClip> Decode(const uint8_t* data, size_t size, std::string& error);
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);
  // A clip of the live content ("audio/button.wav"), decoded once.
  static std::shared_ptr<AudioClip> Load(const std::string& contentPath);

 private:
  uint64_t id_;
};

}  // namespace engine
