/*
 * Stands in for a real output by counting time alone: Play takes the clip's length, and each
 * Update moves the time on by real seconds times pitch until the clip wraps or stops. Without
 * Update calls a voice never ends.
 */
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {
namespace {
class NullVoice : public Voice {
 public:
  void Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override {
    length_ = clip ? clip->length() : 0;
    time_ = 0;
    loop_ = settings.loop;
    // A null or empty clip never starts, which also keeps a zero length out of the fmod in Update.
    playing_ = length_ > 0;
    paused_ = false;
  }
  void Stop() override {
    playing_ = paused_ = false;
    time_ = 0;
  }
  // A stopped voice stays unpaused. A paused one keeps playing_ set, so Resume only has to clear
  // the flag.
  void Pause() override { paused_ = playing_; }
  void Resume() override { paused_ = false; }
  bool playing() const override { return playing_ && !paused_; }
  bool paused() const override { return paused_; }
  float time() const override { return time_; }

  void Update(const VoiceSettings& settings, float realSeconds) override {
    loop_ = settings.loop;
    if (!playing() || realSeconds <= 0) return;
    time_ += realSeconds * std::max(settings.pitch, 0.0f);
    if (time_ < length_) return;
    if (loop_) {
      // Keeps the overshoot: a 2-second clip reaching 2.2 goes on from 0.2, and a step longer than
      // the clip still lands inside it.
      time_ = std::fmod(time_, length_);
    } else {
      Stop();
    }
  }

 private:
  float length_ = 0, time_ = 0;
  bool loop_ = false, playing_ = false, paused_ = false;
};

class NullAudioDevice : public AudioDevice {
 public:
  const char* name() const override { return "null"; }
  std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<NullVoice>(); }
  void SetListener(const Vec3&, const Vec3&, const Vec3&) override {}
};
}  // namespace

std::unique_ptr<AudioDevice> CreateNullAudioDevice() {
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
