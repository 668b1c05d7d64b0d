// What a play of Broken Starlight sounds like, mixed by OpenAL Soft into memory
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

std::vector<int16_t> MixOf(const test::ScenarioRun& run) {
  return Samples((std::filesystem::path(run.workDir) / "mix.wav").string());
}

// The whole won play: on foot to the stick, the laser on the net, the ride, the win.
TEST(SoundMix, AWonPlayStartsItsSoundsAndMixesThemNeitherSilentNorClipped) {
  const test::ScenarioRun run = test::RunScenario(
      "bot_broken_starlight_win.txt",
      test::LevelContentArgs(0, {"--pref", "TutorialCompleted=int:1", "--mix-to", "mix.wav"}));
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json audio = run.Dump("won.json")["audio"];
  EXPECT_EQ(audio["device"], "OpenAL loopback");
  // The scene's music and the meadow; buttons, panels and the story typed; the level's
  // stick, laser and net; boots and hooves in step; the win and its coins.
  for (const char* clip :
       {"audio/GameplayMusic.ogg", "audio/Meadow.wav", "audio/Button.wav", "audio/PanelPop.wav",
        "audio/TypeTick.wav", "audio/StickPick.wav", "audio/Laser.wav", "audio/NetExplosion.wav",
        "audio/GameComplete.wav", "audio/CoinLand.wav"})
    EXPECT_TRUE(audio["started"].contains(clip)) << clip << " in " << audio.dump();
  EXPECT_GE(audio["started"].value("audio/Footstep.wav", 0), 20) << audio.dump();
  EXPECT_GE(audio["started"].value("audio/HoofTrot.wav", 0) +
                audio["started"].value("audio/HoofGallop.wav", 0),
            8)
      << audio.dump();

  const std::vector<int16_t> mix = MixOf(run);
  ASSERT_GT(mix.size(), 22050u * 2 * 50);  // the play's 54 s, in stereo
  const Loudness l = Measure(mix);
  EXPECT_GT(l.rms, 0.02);
  EXPECT_LT(l.rms, 0.3);
  EXPECT_GT(l.peak, 0.2);
  EXPECT_LT(l.clipped, 1e-4);
}

// Each level sounds its own bed under the music; the witch's house plays its own
// tune, which holds the scene's music down.
TEST(SoundMix, EachLevelPlaysItsBedAndMusic) {
  struct Case {
    const char* level;
    std::vector<const char*> clips;
  } cases[] = {
      {"assets/levels/path_of_light.json", {"audio/GameplayMusic.ogg", "audio/Meadow.wav"}},
      {"assets/levels/shimmering_stream.json", {"audio/GameplayMusic.ogg"}},
      {"assets/levels/whispering.json", {"audio/GameplayMusic.ogg", "audio/NightWhispers.wav"}},
      {"assets/levels/witch_trick.json", {"audio/WitchMusic.ogg", "audio/GorgeWind.wav"}},
  };
  for (const Case& c : cases) {
    const test::ScenarioRun run = test::RunScenario(
        "wait 10\ntap /Canvas/LevelDescriptionPanel/PlayButton\nwait 2\ndump played.json\nquit\n",
        test::LevelContentArgs(test::LevelRow(c.level), {"--pref", "TutorialCompleted=int:1"}));
    ASSERT_EQ(run.status, 0) << c.level << run.output;
    const nlohmann::json started = run.Dump("played.json")["audio"]["started"];
    for (const char* clip : c.clips) EXPECT_TRUE(started.contains(clip)) << c.level << ": " << clip;
  }
}

// With the music and sound settings off a play is silent: the level's own sources
// (the meadow, the boots, the witch's tune) fall quiet as the table's sounds do.
TEST(SoundMix, TheSettingsSilenceMusicAndEverySound) {
  const char* start =
      "wait 10\ntap /Canvas/LevelDescriptionPanel/PlayButton\nwait 3\ndump walked.json\nquit\n";
  const struct {
    const char* level;
    const char* script;
  } cases[] = {{"assets/levels/broken_starlight.json", kWalk},
               {"assets/levels/witch_trick.json", start}};
  for (const auto& c : cases) {
    const test::ScenarioRun run = test::RunScenario(
        c.script,
        test::LevelContentArgs(test::LevelRow(c.level),
                               {"--pref", "TutorialCompleted=int:1", "--pref", "Music=string:Off",
                                "--pref", "Sound=string:Off", "--mix-to", "mix.wav"}));
    ASSERT_EQ(run.status, 0) << c.level << run.output;
    const nlohmann::json audio = run.Dump("walked.json")["audio"];
    EXPECT_TRUE(audio["effectsMuted"].get<bool>()) << c.level;
    EXPECT_TRUE(audio["musicMuted"].get<bool>()) << c.level;
    EXPECT_FALSE(audio["started"].contains("audio/TypeTick.wav")) << c.level;
    const Loudness l = Measure(MixOf(run));
    // Silent but for the first milliseconds: the level's sources start before the
    // scene's audio manager applies the settings, and OpenAL Soft eases the gain down.
    EXPECT_LT(l.rms, 0.0005) << c.level;
  }
}

}  // namespace
