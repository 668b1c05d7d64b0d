/*
 * Keeps one shared state (output device, enabled sources, mute flags, listener) and drives it once
 * a frame. Update moves the listener, eases the ducking of music sources, then passes settings to
 * the voices that sound; with a device that mixes into memory it also renders the frames now due.
 * Start picks the device, and Stop writes the collected mix to a WAV file before going back to the
 * null device. Sources add and remove themselves and are not owned here.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <fstream>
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
  // Never null: UseDevice swaps a null for the null device, so device() can dereference it even
  // before Start.
  std::unique_ptr<AudioDevice> device = CreateNullAudioDevice();
  std::vector<AudioSource*> sources;
  Vec3 listener{0.0f};
  bool effectsMuted = false, musicMuted = false;
  std::vector<AudioSystem::Started> started;
  std::string mixTo;  // where a headless run's mix goes
  std::vector<int16_t> mix;
  double owed = 0;  // frames of mix due but not rendered yet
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
// Ducks of 0.5, 0.8 and 0.3 end with first 0.8 and second 0.5: the owner of the 0.8 is held down
// by 0.5 and the others by 0.8, so no source ducks itself. On a tie the later source goes to
// second, so each of the two is still held down by the other.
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

constexpr int kMixRate = 22050;

bool WriteWav(const std::string& file, const std::vector<int16_t>& stereo, int rate) {
  std::ofstream out(file, std::ios::binary);
  auto put = [&](uint32_t v, int bytes) {
    // Lowest byte first, as WAV stores its numbers, whatever the machine's own byte order.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const uint32_t data = static_cast<uint32_t>(stereo.size() * 2);
  out.write("RIFF", 4);
  // The size of what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
  // chunk's head, then the samples.
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(rate, 4);
  // Bytes a second: a stereo frame of 16-bit samples takes 4, so 22050 frames make 88200.
  put(rate * 4, 4);
  put(4, 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (int16_t v : stereo) put(static_cast<uint16_t>(v), 2);
  return static_cast<bool>(out);
}

// Moves at a fixed speed and stops at the target, so a long frame cannot overshoot. Going from 0
// to 0.8 takes 0.1 seconds at 8 a second; coming back to 0 takes about 0.53 at 1.5.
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
  std::unique_ptr<AudioDevice> device;
  if (!options.headless) {
    device = CreateOpenAlDevice();
    if (!device) Log::Info("no sound output; sounds play on the null device");
  } else if (!options.mixTo.empty()) {
    device = CreateOpenAlLoopbackDevice(kMixRate);
    if (!device) Log::Warning("no OpenAL loopback device; " + options.mixTo + " stays silent");
    // Kept even when the loopback device is missing: Update then sees a mix rate of 0 and renders
    // nothing, and Stop writes a WAV without samples.
    state().mixTo = options.mixTo;
  }
  UseDevice(std::move(device));
  context.world.AddSystem(this);
  context.dumpSections.Add(
      "audio",
      [] {
        Json started = Json::object();
        for (const Started& s : startedClips()) started[s.clip] = s.count;
        return Json{{"device", AudioSystem::device().name()},
                    {"effectsMuted", effectsMuted()},
                    {"musicMuted", musicMuted()},
                    {"started", started}};
      },
      this);
  return true;
}

void AudioSystem::Stop() {
  State& s = state();
  if (!s.mixTo.empty() && !WriteWav(s.mixTo, s.mix, kMixRate))
    Log::Warning("cannot write the mix to " + s.mixTo);
  s.mixTo.clear();
  s.mix.clear();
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
  // Comes before the sources, whose settings are worked out from this position. Without a live
  // camera the listener stays where it was last.
  if (!Camera::live().empty()) {
    const Transform& eye = Camera::live().back()->transform();
    s.listener = eye.position();
    s.device->SetListener(s.listener, eye.forward(), eye.up());
  }
  // Worked out once before the loop, so the order of the sources does not matter even if a voice
  // reaches its end during it.
  const Ducks ducks = CurrentDucks(s.sources);
  for (AudioSource* source : s.sources) {
    if (source->music)
      source->SetDucking(Approach(source->ducking(), ducks.For(source), realSeconds));
    // Only a sounding voice needs its settings (and the listener-relative maths); a
    // paused one takes them the frame after it resumes.
    if (Voice* voice = source->soundingVoice())
      voice->Update(source->Settings(s.listener), realSeconds);
  }
  const int rate = s.mixTo.empty() ? 0 : s.device->mixRate();
  if (rate) {  // the mix keeps pace with real time
    // The fraction of a frame is carried over. At 60 updates a second 367.5 frames fall due each
    // time, so 367 are rendered, then 368; dropping the half would let the mix fall behind.
    s.owed += realSeconds * rate;
    const int frames = static_cast<int>(s.owed);
    s.owed -= frames;
    s.device->Render(s.mix, frames);
  }
}

void AudioSystem::SetEffectsMuted(bool muted) {
  state().effectsMuted = muted;
}

bool AudioSystem::effectsMuted() {
  return state().effectsMuted;
}

void AudioSystem::SetMusicMuted(bool muted) {
  state().musicMuted = muted;
}

bool AudioSystem::musicMuted() {
  return state().musicMuted;
}

const std::vector<AudioSystem::Started>& AudioSystem::startedClips() {
  return state().started;
}

void AudioSystem::NoteStarted(const std::string& clip) {
  auto& started = state().started;
  for (Started& s : started)
    if (s.clip == clip) {
      ++s.count;
      return;
    }
  started.push_back({clip, 1});
}

void AudioSystem::ClearStarted() {
  state().started.clear();
}

// Not to be called while Update walks the list, since growing it may move its storage. Duplicates
// are not checked for; Remove erases every entry equal to the source.
void AudioSystem::Add(AudioSource* source) {
  state().sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  auto& list = state().sources;
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace engine
