/*
 * Turns a source's fields into calls on its voice. Play notes the clip with the audio system and
 * hands it to the voice, and the system's frame update then asks Settings for fresh values while
 * that voice sounds. OnEnable puts the source in the system's list and OnDisable takes it out
 * again; the list holds raw pointers, so it relies on that pairing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/content_error.h"
#include "engine/reflect/link_context.h"
#include "engine/scene/transform.h"

namespace engine {

std::string AudioSource::clipPath() const {
  return clip_ ? clip_->name : "";
}

void AudioSource::SetClipPath(std::string path) {
  if (path.empty()) {
    clip_.reset();
    return;
  }
  try {
    if (auto loaded = AudioClip::Load(path)) clip_ = std::move(loaded);
  } catch (const ContentError& e) {
    throw FieldError(path + ": " + e.problem());
  }
}

Voice& AudioSource::voice() {
  // Made on first use, from the device set at that time. Stop, Pause and time() test voice_
  // instead, so a source that was never played makes none.
  if (!voice_) voice_ = AudioSystem::device().CreateVoice();
  return *voice_;
}

VoiceSettings AudioSource::Settings(const Vec3& listener) const {
  VoiceSettings s;
  const bool silenced = mute || (music ? AudioSystem::musicMuted() : AudioSystem::effectsMuted());
  // Volume has a floor of 0 but no ceiling here; 0.8 with a ducking of 0.5 gives 0.4.
  s.gain = silenced ? 0.0f : std::max(volume, 0.0f) * (1.0f - ducking_);
  s.pitch = pitch;
  s.loop = loop;
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  // Blend 0 lands on the listener itself, at distance 0. With the listener at x = 10 and the
  // object at x = 30, 0.25 gives x = 15.
  s.position = listener + (transform().position() - listener) * blend;
  s.minDistance = std::max(minDistance, 0.01f);
  s.maxDistance = std::max(maxDistance, s.minDistance);
  return s;
}

void AudioSource::Play() {
  if (!clip_) return;
  AudioSystem::NoteStarted(clip_->name);
  voice().Play(clip_, Settings(AudioSystem::listenerPosition()));
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}

void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
  if (voice_) voice_->Resume();
}

bool AudioSource::isPlaying() const {
  return voice_ && voice_->playing();
}

void AudioSource::SetPlaying(bool playing) {
  if (playing)
    Play();
  else
    Stop();
}

float AudioSource::time() const {
  return voice_ ? voice_->time() : 0.0f;
}

void AudioSource::OnEnable() {
  AudioSystem::Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  AudioSystem::Remove(this);
  Stop();
}

}  // namespace engine
