#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Device facts a run claims in place of the machine's own (`--device`).
struct DeviceClaim {
  std::optional<int> memoryMB;
  std::optional<int> processors;
  std::optional<std::string> graphicsDeviceName;
};

// The network reachability a run claims (`--network`); Real asks the machine.
enum class NetworkClaim { Real, None, Carrier, Lan };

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
  // A scripted window's frames last as long as they really take, held to the target
  // frame rate, and each is drawn (measuring the frame rate); needs a window.
  bool paced = false;
  DeviceClaim device;
  NetworkClaim network = NetworkClaim::Real;
  bool help = false;
};

// False with a message when an option is unknown or its value malformed.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string Usage();

}  // namespace engine
