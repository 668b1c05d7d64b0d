/*
 * Tests sound from decoding to the final mix. Clips are built in memory as WAV bytes or samples,
 * and one Ogg file is read from the test data. The fixture starts an AudioSystem without real
 * output, and stepping its world moves playback on, so lengths, loops and ducking are checked in
 * simulated time. One test swaps in an OpenAL loopback device and measures the loudness of
 * rendered samples. Device, mute switches and time scale are reached through static calls, so a
 * test that changes them sets them back.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"
#include "engine/service/script_commands.h"
#include "engine/service/service.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

// A WAV file of `seconds` of silence.
std::vector<uint8_t> Wav(int channels, int rate, int bits, float seconds, int format = 1) {
  // For example, half a second of 16-bit mono at 8000 Hz is 4000 frames and 8000 bytes of data.
  const uint32_t frames = static_cast<uint32_t>(rate * seconds);
  const uint32_t data = frames * channels * (bits / 8);
  std::vector<uint8_t> out;
  // WAV numbers are little-endian: the lowest byte goes out first, whatever the byte order of the
  // machine.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, the first 8 bytes. The header is 44 bytes
  // long, which leaves 36 plus the samples.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  // In a WAV header 1 stands for integer PCM and 3 for floating point, which is what the 32-bit
  // case below uses.
  put(format, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  put(data, 4);
  // Samples of 8 bits are unsigned, so silence is the middle value 128; the wider formats are
  // signed or floating point and use zero.
  out.resize(out.size() + data, bits == 8 ? 128 : 0);
  return out;
}

// Reports a failed decode but still returns the null clip, because GoogleTest's ASSERT macros
// cannot be used in a function that returns a value. A caller that dereferences the clip has to
// check it first.
std::shared_ptr<AudioClip> Decoded(const std::vector<uint8_t>& bytes) {
  std::string error;
  auto clip = AudioClip::Decode(bytes.data(), bytes.size(), error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

TEST(AudioClipTest, DecodesWavAndOggAndRefusesTheRest) {
  struct Case {
    int channels, rate, bits, format;
  } wavs[] = {{1, 8000, 16, 1}, {2, 22050, 8, 1}, {1, 44100, 24, 1}, {2, 48000, 32, 3}};
  for (const Case& c : wavs) {
    auto clip = Decoded(Wav(c.channels, c.rate, c.bits, 0.5f, c.format));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3) << c.bits << " bits";
  }
  std::string error;
  auto ogg = AudioClip::LoadFile(SR_TEST_DATA_DIR "/tone.ogg", error);
  ASSERT_TRUE(ogg) << error;
  EXPECT_NEAR(ogg->length(), 0.25f, 0.01f);

  const std::string garbage = "not a sound at all";
  // The 16-byte format body starts at byte 20 and ends at byte 36, so cutting at 30 takes its last
  // six bytes.
  std::vector<uint8_t> truncated = Wav(1, 8000, 16, 0.5f);
  truncated.resize(30);  // the header stops inside the format chunk
  std::vector<uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5};
  const std::vector<uint8_t> surround = Wav(6, 8000, 16, 0.1f);
  struct Bad {
    std::vector<uint8_t> bytes;
    const char* message;
  } bad[] = {{{garbage.begin(), garbage.end()}, "not a WAV or Ogg Vorbis file"},
             {truncated, "unsupported WAV encoding"},
             {brokenOgg, "damaged Ogg Vorbis data"},
             {surround, "one or two channels"}};
  for (const Bad& b : bad) {
    // Without this, a message left from the previous row could satisfy the check.
    error.clear();
    EXPECT_FALSE(AudioClip::Decode(b.bytes.data(), b.bytes.size(), error));
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
  }
}

// Sources on the null device in a world whose frames drive the audio system.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    // Must be set before Start, which receives the options through the context.
    options.headless = true;
    engine::ServiceContext context{world, options, commands, sections};
    std::string error;
    system.Start(context, error);
    source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    // The timings in the tests below rest on this clip being half a second long.
    source->SetClip(Decoded(Wav(1, 8000, 16, 0.5f)));
  }
  // The destructor body runs before the members are destroyed, so the world and the options still
  // exist while the system stops.
  ~AudioSourceTest() override { system.Stop(); }
  void Seconds(float s) {
    // Adding a half rounds to the nearest whole frame, so 0.4 s gives 24 frames even if the
    // product comes out slightly below 24.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.Step(1.0f / 60);
  }

  engine::World world;
  engine::Options options;
  engine::ScriptCommands commands;
  engine::DumpSections sections;
  AudioSystem system;
  AudioSource* source;
};

// The half-second clip is still on after 0.4 s and over after 0.6 s. At pitch 2 it lasts 0.25 s,
// so 0.3 s is enough to end it.
TEST_F(AudioSourceTest, PlaysForTheClipsLengthAtItsPitch) {
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.4f);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
  source->pitch = 2;
  source->Play();
  Seconds(0.3f);
  EXPECT_FALSE(source->isPlaying());
}

// After 1.3 s the half-second clip has looped twice and stands at 0.3 s. The pause must hold that
// position. With looping off 0.2 s remain, so a further 0.3 s ends it.
TEST_F(AudioSourceTest, LoopsPausesAndKeepsPlayingMutedOrInAPause) {
  source->loop = true;
  source->mute = true;
  source->Play();
  engine::Time::SetTimeScale(0);  // sounds run on real time
  Seconds(1.3f);
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3f, 0.02f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Seconds(0.5f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3f, 0.02f);
  source->loop = false;
  Seconds(0.3f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnBecomingActiveAndStopsWhenSwitchedOff) {
  source->playOnAwake = true;
  // The source was added to an active object before playOnAwake was set, so the object has to go
  // off and on again to trigger it.
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject().SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(nullptr);
  source->Play();  // nothing to play
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SpatialBlendPlacesTheSoundBetweenListenerAndSource) {
  source->transform().SetPosition(engine::Vec3(10, 0, 0));
  const engine::Vec3 listener(0, 0, 2);
  source->spatialBlend = 0;
  EXPECT_EQ(source->Settings(listener).position, listener);
  source->spatialBlend = 1;
  source->minDistance = 4;
  EXPECT_EQ(source->Settings(listener).position, engine::Vec3(10, 0, 0));
  EXPECT_EQ(source->Settings(listener).minDistance, 4);
  // Halfway between the listener at (0, 0, 2) and the source at (10, 0, 0) lies (5, 0, 1).
  source->spatialBlend = 0.5f;
  EXPECT_EQ(source->Settings(listener).position, engine::Vec3(5, 0, 1));
}

}  // namespace

namespace {

// A sting ducks every music source but a sting's own, quickly, and lets it back up
// gently once the sting ends; a level tune with a full duck silences the scene's.
TEST_F(AudioSourceTest, StingsDuckTheMusicAndTheSettingsSilenceEffectsOrMusic) {
  auto clip = Decoded(Wav(1, 8000, 16, 2.0f));
  // Music sources loop, so the two-second clip cannot run out during the test. The duck value is
  // what a source does to other music while it plays; scene has 0 and lowers nothing.
  auto make = [&](const char* name, bool music, float duck) {
    auto* s = world.CreateObject(name)->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->music = music;
    s->duck = duck;
    s->loop = music;
    return s;
  };
  AudioSource* scene = make("SceneMusic", true, 0);
  AudioSource* tune = make("LevelTune", true, 1.0f);
  source->SetClip(Decoded(Wav(1, 8000, 16, 0.5f)));
  source->duck = 0.75f;
  scene->Play();
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(scene->Settings({}).gain, 1.0f);
  source->Play();  // the sting
  Seconds(0.2f);
  // The gain left is one minus the duck: 1 - 0.75 = 0.25. The sting is still playing, 0.2 s into
  // its half second.
  EXPECT_NEAR(scene->Settings({}).gain, 0.25f, 0.01f);
  // The sting ends about 0.3 s into this stretch, which leaves about 0.7 s for the music to come
  // back.
  Seconds(1.0f);  // over: back up within a second
  EXPECT_NEAR(scene->Settings({}).gain, 1.0f, 0.01f);
  tune->Play();
  Seconds(0.3f);
  EXPECT_NEAR(scene->Settings({}).gain, 0.0f, 0.01f);
  EXPECT_NEAR(tune->Settings({}).gain, 1.0f, 0.01f);  // not by its own duck

  // No frame is stepped between the switches and the checks, so muting must show in Settings at
  // once, without a fade. A source not marked as music counts as an effect.
  AudioSystem::SetEffectsMuted(true);
  EXPECT_EQ(source->Settings({}).gain, 0.0f);
  EXPECT_EQ(tune->Settings({}).gain, 1.0f);
  AudioSystem::SetEffectsMuted(false);
  EXPECT_EQ(source->Settings({}).gain, 1.0f);
  AudioSystem::SetMusicMuted(true);
  EXPECT_EQ(tune->Settings({}).gain, 0.0f);
  EXPECT_EQ(source->Settings({}).gain, 1.0f);
  AudioSystem::SetMusicMuted(false);
}

}  // namespace

namespace {

// A second of a 440 Hz tone.
std::shared_ptr<AudioClip> Tone() {
  // The peak of 8000 stays well inside the 16-bit range and gives a root mean square of about 5657
  // at full volume.
  auto clip = std::make_shared<AudioClip>();
  clip->frequency = 22050;
  for (int i = 0; i < 22050; ++i)
    clip->samples.push_back(
        static_cast<int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / 22050)));
  return clip;
}

// Squares are summed as doubles because a few loud samples would overflow a 32-bit integer. An
// empty mix gives 0 instead of a division by zero.
double Rms(const std::vector<int16_t>& mix) {
  double sum = 0;
  for (int16_t v : mix) sum += double(v) * v;
  return mix.empty() ? 0 : std::sqrt(sum / mix.size());
}

// Mixed for real by OpenAL Soft (into memory): a placed sound fades with its distance
// from the listener beyond its minimum distance; a flat one does not.
TEST_F(AudioSourceTest, PlacedSoundsFadeWithDistanceInTheRealMix) {
  auto device = engine::CreateOpenAlLoopbackDevice(22050);
  ASSERT_TRUE(device) << "OpenAL Soft without its loopback device";
  // Replaces the device the fixture started with; the null device set after the measurements takes
  // this one out again.
  AudioSystem::UseDevice(std::move(device));
  source->SetClip(Tone());
  source->loop = true;
  auto loudness = [&](float blend, float metres) {
    source->spatialBlend = blend;
    source->minDistance = 2;
    source->transform().SetPosition(AudioSystem::listenerPosition() + engine::Vec3(0, 0, metres));
    source->Play();
    AudioSystem::Update(0.05f);
    std::vector<int16_t> mix;
    // At a rate of 22050 this first stretch is a tenth of a second. It is thrown away and the
    // fifth of a second after it is measured.
    AudioSystem::device().Render(mix, 2205);  // let the gain settle
    mix.clear();
    AudioSystem::device().Render(mix, 4410);
    source->Stop();
    return Rms(mix);
  };
  // Beyond the minimum distance the gain falls as minimum over actual distance: 2/2 = 1 for near
  // and 2/20 = 0.1 for far. The flat sound is set 40 away to show that distance does not touch it.
  const double flat = loudness(0, 40), near = loudness(1, 2), far = loudness(1, 20);
  AudioSystem::UseDevice(nullptr);
  EXPECT_GT(flat, 1000);
  EXPECT_NEAR(near / flat, 1.0, 0.2);  // within the minimum distance: full volume
  EXPECT_NEAR(far / near, 0.1, 0.03);  // ten times as far: a tenth as loud
}

}  // namespace
