#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The command line of the game executable; it drives the platform only.
struct Options {
  bool headless = false;
  int scene = 0;
  std::string contentDir;
  std::string dataDir;
  std::vector<std::string> prefs;  // KEY=int:V, KEY=float:V, KEY=string:V
  uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
  std::string clock;
  std::string utcOffset;
  std::string script;
  std::string log;
  // Headless runs: mix every sound through OpenAL Soft in memory and write it here
  // (a 16-bit stereo WAV file) when the run ends.
  std::string mixTo;
  // The window's size in pixels (and the headless screen's); 0 keeps the app's own.
  int windowWidth = 0;
  int windowHeight = 0;
  bool help = false;
};

// False with a message when an option is unknown or its value malformed.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string Usage();

}  // namespace engine
