#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

// Plays a clip from its object. Spatial blend 0 plays it flat (no direction, no
// fading); 1 places it at the object, fading with distance beyond `minDistance` from
// the listener (the live camera). Sounds play in real time, on through a pause of the
// game's time. With `playOnAwake` the clip starts each time the source becomes active;
// disabling the source stops it.
class AudioSource : public Component {
 public:
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // Silences the source without stopping it: it keeps playing, unheard.
  bool mute = false;
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  bool playOnAwake = true;
  // Music: muted with the music (AudioSystem::SetMusicMuted) rather than with the
  // effects, and lowered by a sounding source with a `duck`.
  bool music = false;
  // While this source sounds, every other music source plays at (1 - duck) of its
  // volume: a sting over the music, or a level's own tune over the scene's.
  float duck = 0.0f;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  // As content names it ("audio/music.ogg"); a missing or broken file is a FieldError.
  std::string clipPath() const;
  void SetClipPath(std::string path);

  // From the start of the clip (nothing without one).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool isPlaying() const;
  // Play(true) or Stop(false), for content and scripts.
  void SetPlaying(bool playing);
  float time() const;

  // The frame's settings for the voice, the listener at `listener`.
  VoiceSettings Settings(const Vec3& listener) const;
  Voice& voice();
  // The voice while it sounds (playing, not paused); null otherwise.
  Voice* soundingVoice() const { return voice_ && voice_->playing() ? voice_.get() : nullptr; }
  // How far the music is held down now (0: not at all), eased by the audio system.
  float ducking() const { return ducking_; }
  void SetDucking(float amount) { ducking_ = amount; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
  float ducking_ = 0.0f;
};

}  // namespace engine
