// What a short play of Broken Starlight sounds like, mixed by OpenAL Soft into memory
// (its loopback device): the sounds that started, and the loudness of the mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/practice_content.h"
#include "../support/scenario.h"

namespace {

constexpr const char* kWalk =
    "wait 10\n"
    "tap /Canvas/LevelDescriptionPanel/PlayButton\n"
    "wait 0.5\n"
    "tap /Canvas/GamePlayPanel/PathOnButton\n"
    "stick along /BrokenStarlightLevel/Destination/PathLine\n"
    "wait 6\n"
    "stick 0 0\n"
    "dump walked.json\n"
    "quit\n";

// The 16-bit samples of a WAV file the game wrote (its header is 44 bytes).
std::vector<int16_t> Samples(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2)
    out.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (bytes[i + 1] << 8)));
  return out;
}

struct Loudness {
  double peak = 0, rms = 0, clipped = 0;  // of full scale; the share of samples at it
};
Loudness Measure(const std::vector<int16_t>& samples) {
  Loudness l;
  double sum = 0;
  for (int16_t v : samples) {
    const double x = std::abs(v / 32768.0);
    l.peak = std::max(l.peak, x);
    sum += x * x;
    if (std::abs(v) >= 32767) l.clipped += 1;
  }
  if (!samples.empty()) {
    l.rms = std::sqrt(sum / samples.size());
    l.clipped /= samples.size();
  }
  return l;
}

TEST(SoundMix, APlayStartsItsSoundsAndMixesThemNeitherSilentNorClipped) {
  const test::ScenarioRun run = test::RunScenario(
      kWalk,
      test::LevelContentArgs(0, {"--pref", "TutorialCompleted=int:1", "--mix-to", "mix.wav"}));
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json audio = run.Dump("walked.json")["audio"];
  EXPECT_EQ(audio["device"], "OpenAL loopback");
  // The scene's music, the meadow, a button and a panel, boots in step, the story typed.
  for (const char* clip : {"audio/GameplayMusic.ogg", "audio/Meadow.wav", "audio/Button.wav",
                           "audio/PanelPop.wav", "audio/TypeTick.wav"})
    EXPECT_TRUE(audio["started"].contains(clip)) << clip << " in " << audio.dump();
  EXPECT_GE(audio["started"].value("audio/Footstep.wav", 0), 10) << audio.dump();

  const std::vector<int16_t> mix =
      Samples((std::filesystem::path(run.workDir) / "mix.wav").string());
  ASSERT_GT(mix.size(), 22050u * 2 * 15);  // about 16 s of stereo
  const Loudness l = Measure(mix);
  EXPECT_GT(l.rms, 0.01);
  EXPECT_LT(l.rms, 0.3);
  EXPECT_GT(l.peak, 0.1);
  EXPECT_LT(l.clipped, 1e-4);
}

// With the music and sound settings off the same walk is silent: the level's own
// sources (the meadow, the boots) fall quiet as the table's effects do.
TEST(SoundMix, TheSettingsSilenceMusicAndEverySound) {
  const test::ScenarioRun run = test::RunScenario(
      kWalk,
      test::LevelContentArgs(0, {"--pref", "TutorialCompleted=int:1", "--pref", "Music=string:Off",
                                 "--pref", "Sound=string:Off", "--mix-to", "mix.wav"}));
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json audio = run.Dump("walked.json")["audio"];
  EXPECT_TRUE(audio["effectsMuted"].get<bool>());
  EXPECT_FALSE(audio["started"].contains("audio/TypeTick.wav"));
  const Loudness l = Measure(Samples((std::filesystem::path(run.workDir) / "mix.wav").string()));
  // Silent but for the first milliseconds: the level's sources start before the
  // scene's audio manager applies the setting, and OpenAL Soft eases the gain down.
  EXPECT_LT(l.rms, 0.0005);
}

}  // namespace
