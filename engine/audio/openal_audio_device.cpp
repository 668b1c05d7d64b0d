/*
 * Plays sound through OpenAL, either to the default output or, on a loopback device, into memory
 * when Render is called. Each voice owns one OpenAL source, while the device owns the context and
 * one buffer per clip, shared by the voices that play it. The two factory functions make the
 * context current before building the device object, as the al calls here act on the current
 * context. World coordinates have their z negated on the way in.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {
namespace {
// OpenAL's space is right-handed: the world's z turns around.
void SetPosition(ALuint source, const Vec3& p) {
  alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
}

class OpenAlDevice;

class OpenAlVoice : public Voice {
 public:
  explicit OpenAlVoice(OpenAlDevice& device);
  ~OpenAlVoice() override { alDeleteSources(1, &source_); }

  void Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
  void Stop() override { alSourceStop(source_); }
  void Pause() override {
    if (playing()) alSourcePause(source_);
  }
  void Resume() override {
    // The test matters: alSourcePlay on a source already playing would start it again from the
    // beginning, and on a stopped one would set it going.
    if (paused()) alSourcePlay(source_);
  }
  bool playing() const override { return State() == AL_PLAYING; }
  bool paused() const override { return State() == AL_PAUSED; }
  float time() const override {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void Update(const VoiceSettings& s, float) override {
    alSourcef(source_, AL_GAIN, s.gain);
    // OpenAL takes only pitches above 0, so zero and negative values become a very slow 0.01.
    alSourcef(source_, AL_PITCH, s.pitch > 0.01f ? s.pitch : 0.01f);
    alSourcei(source_, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source_, AL_REFERENCE_DISTANCE, s.minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, s.maxDistance);
    SetPosition(source_, s.position);
  }

 private:
  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  // A plain reference, so the device must outlive its voices.
  OpenAlDevice& device_;
  ALuint source_ = 0;
  std::shared_ptr<const AudioClip> clip_;
};

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context, int mixRate = 0)
      : device_(device), context_(context), mixRate_(mixRate) {
    // Gain is the reference distance over the distance, clamped between the two limits: with a
    // minimum of 1, a sound 4 away plays at a quarter. Nearer than the minimum, including at the
    // listener itself, it stays at full gain.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }
  ~OpenAlDevice() override {
    // Buffers go first, while the context is still current; the context must then be released
    // before it is destroyed, and destroyed before its device is closed.
    for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  const char* name() const override { return mixRate_ ? "OpenAL loopback" : "OpenAL"; }
  int mixRate() const override { return mixRate_; }
  bool Render(std::vector<int16_t>& out, int frames) override {
    if (!mixRate_ || frames <= 0) return false;
    // An extension function, so its address is asked for at run time; it is looked up on the first
    // call and kept.
    static const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    const size_t at = out.size();
    // Two samples a frame: 367 frames add 734 values, while the render call itself counts in
    // frames.
    out.resize(at + static_cast<size_t>(frames) * 2);
    render(device_, out.data() + at, frames);
    return true;
  }
  std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<OpenAlVoice>(*this); }
  void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up) override {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // Forward and up are directions, yet their z turns round just as a position's does; otherwise
    // front and back would be swapped.
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
  }

  // Each clip's samples go to the card once and stay while the device lives.
  ALuint BufferOf(const AudioClip& clip) {
    // alBufferData copies the samples, so changes made to a clip after its first play are not
    // heard.
    auto it = buffers_.find(clip.id());
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)),
                 clip.frequency);
    return buffers_[clip.id()] = buffer;
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  int mixRate_;
  std::map<uint64_t, ALuint> buffers_;
};

OpenAlVoice::OpenAlVoice(OpenAlDevice& device) : device_(device) {
  alGenSources(1, &source_);
}

void OpenAlVoice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped and
  // emptied first. A null or empty clip then leaves the voice silent with no buffer.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  clip_ = std::move(clip);
  if (!clip_ || clip_->samples.empty()) return;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(device_.BufferOf(*clip_)));
  // Before the start, so that the first samples already have the right gain, pitch and place.
  Update(settings, 0);
  alSourcePlay(source_);
}
}  // namespace

std::unique_ptr<AudioDevice> CreateOpenAlDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // On failure whatever was opened is undone here, since no device object exists yet to do it.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

std::unique_ptr<AudioDevice> CreateOpenAlLoopbackDevice(int rate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) return nullptr;
  // Pairs of name and value, ended by a 0. Stereo shorts must match the two int16_t values a frame
  // that Render makes room for.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               rate,
                               0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The non-zero rate is what turns Render on and marks the device as loopback.
  return std::make_unique<OpenAlDevice>(device, context, rate);
}

}  // namespace engine
