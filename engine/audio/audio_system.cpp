#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/service/options.h"

namespace engine {
namespace {
struct State {
  std::unique_ptr<AudioDevice> device = CreateNullAudioDevice();
  std::vector<AudioSource*> sources;
  Vec3 listener{0.0f};
};
State& state() {
  static State s;
  return s;
}
}  // namespace

bool AudioSystem::Start(ServiceContext& context, std::string&) {
  const Options& options = context.options;
  std::unique_ptr<AudioDevice> device = options.headless ? nullptr : CreateOpenAlDevice();
  if (!options.headless && !device) Log::Info("no sound output; sounds play on the null device");
  UseDevice(std::move(device));
  context.world.AddSystem(this);
  return true;
}

void AudioSystem::Stop() {
  UseDevice(nullptr);
}

void AudioSystem::AfterLateUpdate() {
  Update(Time::unscaledDeltaTime());
}

AudioDevice& AudioSystem::device() {
  return *state().device;
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  state().device = device ? std::move(device) : CreateNullAudioDevice();
}

Vec3 AudioSystem::listenerPosition() {
  return state().listener;
}

// The listener is where the picture is seen from: the camera enabled last.
void AudioSystem::Update(float realSeconds) {
  State& s = state();
  if (!Camera::live().empty()) {
    const Transform& eye = Camera::live().back()->transform();
    s.listener = eye.position();
    s.device->SetListener(s.listener, eye.forward(), eye.up());
  }
  // Only a sounding voice needs its settings (and the listener-relative maths); a
  // paused one takes them the frame after it resumes.
  for (AudioSource* source : s.sources)
    if (Voice* voice = source->soundingVoice())
      voice->Update(source->Settings(s.listener), realSeconds);
}

void AudioSystem::Add(AudioSource* source) {
  state().sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  auto& list = state().sources;
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace engine
