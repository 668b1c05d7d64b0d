#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class AudioClip;

// How a voice sounds this frame, in the world's (left-handed) space.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 position{0.0f};
  float minDistance = 1;
  float maxDistance = 500;
};

// One playing sound: what an audio source plays through.
class Voice {
 public:
  virtual ~Voice() = default;
  // From the start of `clip`.
  virtual void Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual bool playing() const = 0;
  virtual bool paused() const = 0;
  // Seconds into the clip.
  virtual float time() const = 0;
  // Once a frame, with the frame's real time.
  virtual void Update(const VoiceSettings& settings, float realSeconds) = 0;
};

// Where sound goes: OpenAL Soft on a real output, or the null device, which plays
// nothing but keeps time, so a source's playing flag and clip length hold as they
// would with speakers.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* name() const = 0;
  virtual std::unique_ptr<Voice> CreateVoice() = 0;
  virtual void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
  // A device that mixes into memory appends `frames` stereo frames of its mix to
  // `out` and says true; a device with a real output (or none) says false.
  virtual bool Render(std::vector<int16_t>&, int /*frames*/) { return false; }
  // Frames a second of the mix Render gives.
  virtual int mixRate() const { return 0; }
};

std::unique_ptr<AudioDevice> CreateNullAudioDevice();
// Null when no output device can be opened.
std::unique_ptr<AudioDevice> CreateOpenAlDevice();
// OpenAL Soft's loopback device (ALC_SOFT_loopback): the same mixing, into memory at
// `rate` frames a second, stereo. Null when the library lacks the extension.
std::unique_ptr<AudioDevice> CreateOpenAlLoopbackDevice(int rate);

}  // namespace engine
