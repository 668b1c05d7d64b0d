#include "engine/audio/audio_system.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"

namespace engine {
namespace {
struct State {
  std::unique_ptr<AudioDevice> device = CreateNullAudioDevice();
  std::vector<AudioSource*> sources;
  Vec3 listener{0.0f};
  bool effectsMuted = false;
  std::vector<std::string> started;
};
// The music goes down quickly under a sting and comes back gently after it.
constexpr float kDuckDownPerSecond = 8.0f;
constexpr float kDuckUpPerSecond = 1.5f;

// The strongest duck among the sounding sources, and the strongest but for its owner.
struct Ducks {
  const AudioSource* top = nullptr;
  float first = 0, second = 0;
  float For(const AudioSource* source) const { return source == top ? second : first; }
};
Ducks CurrentDucks(const std::vector<AudioSource*>& sources) {
  Ducks d;
  for (AudioSource* source : sources) {
    if (!source->soundingVoice() || source->duck <= 0) continue;
    const float amount = std::min(source->duck, 1.0f);
    if (amount > d.first) {
      d.second = d.first;
      d.first = amount;
      d.top = source;
    } else {
      d.second = std::max(d.second, amount);
    }
  }
  return d;
}

float Approach(float value, float target, float realSeconds) {
  if (target > value) return std::min(target, value + kDuckDownPerSecond * realSeconds);
  return std::max(target, value - kDuckUpPerSecond * realSeconds);
}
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
  context.dumpSections.Add(
      "audio",
      [] {
        Json started = Json::array();
        for (const std::string& clip : startedClips()) started.push_back(clip);
        return Json{{"device", AudioSystem::device().name()},
                    {"effectsMuted", effectsMuted()},
                    {"started", started}};
      },
      this);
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
  const Ducks ducks = CurrentDucks(s.sources);
  for (AudioSource* source : s.sources) {
    if (source->music)
      source->SetDucking(Approach(source->ducking(), ducks.For(source), realSeconds));
    if (Voice* voice = source->soundingVoice())
      voice->Update(source->Settings(s.listener), realSeconds);
  }
}

void AudioSystem::SetEffectsMuted(bool muted) {
  state().effectsMuted = muted;
}

bool AudioSystem::effectsMuted() {
  return state().effectsMuted;
}

const std::vector<std::string>& AudioSystem::startedClips() {
  return state().started;
}

void AudioSystem::NoteStarted(const std::string& clip) {
  auto& started = state().started;
  if (started.size() == kStartedKept) started.erase(started.begin());
  started.push_back(clip);
}

void AudioSystem::ClearStarted() {
  state().started.clear();
}

void AudioSystem::Add(AudioSource* source) {
  state().sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  auto& list = state().sources;
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace engine
