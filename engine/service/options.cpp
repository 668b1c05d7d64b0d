/*
 * Turns the command line into an Options value. ParseOptions walks the arguments once, sets the
 * plain flags itself and looks up the other options in a table of setters that write straight into
 * the caller's Options. A setter answers with an empty string or with the reason for refusing,
 * which ends up in the error message. Values are stored as they are met, so after a failure the
 * options before the bad one are already set. A repeated option replaces its earlier value, except
 * --pref, which adds to a list.
 */
#include "engine/service/options.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "engine/base/number_text.h"
#include "engine/base/wall_clock.h"

namespace engine {
namespace {
// Each valued option checks its text and stores it; an empty answer is accepted, else
// it says why the value is refused.
using Setter = std::function<std::string(const std::string& value)>;

// A frame lasts at most a second: longer steps tunnel through colliders.
constexpr double kMaxFrameTime = 1.0;

// The value goes to `out` only after it has passed the range check, so a refused text leaves `out`
// alone.
std::string Integer(const std::string& v, long long max, long long& out) {
  const auto n = ParseInteger(v, 0, max);
  if (!n) return "not a whole number from 0 to " + std::to_string(max);
  out = *n;
  return "";
}

std::string FrameTime(const std::string& v, float& out) {
  const auto seconds = ParseFinite(v);
  // The lower bound is checked after narrowing: 1e-60 is above 0 as a double but becomes 0 as a
  // float, and is refused. The upper bound is checked on the double, so 1.00000001 is refused
  // although it would round to 1 as a float. The message repeats kMaxFrameTime by hand and has to
  // change with it.
  if (!seconds || !(static_cast<float>(*seconds) > 0) || *seconds > kMaxFrameTime)
    return "not a number of seconds above 0 and at most 1";
  out = static_cast<float>(*seconds);
  return "";
}

// Parsing serves only as a check: the text itself is stored, and the parsed time and zone are
// dropped. ParseLocal has to fill `error` when it fails, since an empty answer means the value is
// accepted.
std::string Clock(const std::string& v, std::string& out) {
  LocalDateTime t;
  std::optional<int> zone;
  std::string error;
  if (!WallClock::ParseLocal(v, t, zone, error)) return error;
  out = v;
  return "";
}

// Stores the text as given; the parsed minutes are only a check of its form.
std::string UtcOffset(const std::string& v, std::string& out) {
  int minutes = 0;
  if (!WallClock::ParseUtcOffset(v, minutes)) return "not of the form +HH:MM or -HH:MM";
  out = v;
  return "";
}

// A window of W×H pixels, each side from 64 to 8192 (smaller is no phone's screen,
// larger no GPU's surface).
std::string WindowSize(const std::string& v, int& width, int& height) {
  constexpr long long kMin = 64, kMax = 8192;
  const std::string why = "not of the form WxH with each side from 64 to 8192 pixels";
  // The first 'x' splits the text: "1280x720" gives "1280" and "720", while "1280x720x2" hands
  // "720x2" to the height.
  const size_t x = v.find('x');
  if (x == std::string::npos) return why;
  const auto w = ParseInteger(std::string_view(v).substr(0, x), kMin, kMax);
  const auto h = ParseInteger(std::string_view(v).substr(x + 1), kMin, kMax);
  // Both sides are checked before either is stored, so a bad height does not leave a new width
  // behind.
  if (!w || !h) return why;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return "";
}

// "memory=MB,cpus=N,gpu=NAME", any of them in any order; the name runs to the end of its
// part, so it may hold spaces but no comma.
std::string Device(const std::string& v, DeviceClaim& out) {
  const std::string why =
      "not of the form memory=MB,cpus=N,gpu=NAME (any of them; memory from 1 to 1048576, "
      "cpus from 1 to 1024)";
  // Filled apart from `out` and copied at the end, so a bad part leaves `out` unchanged. Its empty
  // fields also tell which keys have not been seen yet.
  DeviceClaim claim;
  size_t start = 0;
  // With <= an empty last part is still looked at: "cpus=4," has 7 characters, the comma at 6 sets
  // start to 7, and the empty part found there is refused for lack of '='. An empty value is
  // refused in the same way.
  while (start <= v.size()) {
    // Without a further comma, find gives npos and min turns it into the text's size; start then
    // becomes size + 1, which ends the loop.
    const size_t end = std::min(v.find(',', start), v.size());
    const std::string part = v.substr(start, end - start);
    // Only the first '=' separates, so "gpu=A=B" names the device "A=B".
    const size_t eq = part.find('=');
    if (eq == std::string::npos) return why;
    const std::string key = part.substr(0, eq);
    const std::string value = part.substr(eq + 1);
    // A key that is already set fails its test here and falls through to the last branch, so
    // giving a key twice is refused just like an unknown key.
    if (key == "memory" && !claim.memoryMB) {
      const auto n = ParseInteger(value, 1, 1048576);
      if (!n) return why;
      claim.memoryMB = static_cast<int>(*n);
    } else if (key == "cpus" && !claim.processors) {
      const auto n = ParseInteger(value, 1, 1024);
      if (!n) return why;
      claim.processors = static_cast<int>(*n);
    } else if (key == "gpu" && !claim.graphicsDeviceName) {
      claim.graphicsDeviceName = value;
    } else {
      return why;
    }
    start = end + 1;
  }
  out = claim;
  return "";
}

std::string Network(const std::string& v, NetworkClaim& out) {
  // NetworkClaim::Real has no name here: it is the default and is kept by leaving the option out.
  static const std::map<std::string, NetworkClaim> names = {
      {"none", NetworkClaim::None}, {"carrier", NetworkClaim::Carrier}, {"lan", NetworkClaim::Lan}};
  const auto it = names.find(v);
  if (it == names.end()) return "not one of none, carrier, lan";
  out = it->second;
  return "";
}

// Accepts any text, so a wrong path is not noticed while parsing.
std::string Text(const std::string& v, std::string& out) {
  out = v;
  return "";
}

// The setters hold `out` by reference, so the map must not outlive the Options it was made for.
// --pref stores its text unchecked.
std::map<std::string, Setter> ValuedOptions(Options& out) {
  return {
      {"--scene",
       [&](const std::string& v) {
         // Integer writes a long long; the limit passed to it is int's maximum, so the cast below
         // keeps the value.
         long long n = 0;
         std::string why = Integer(v, std::numeric_limits<int>::max(), n);
         if (why.empty()) out.scene = static_cast<int>(n);
         return why;
       }},
      {"--content", [&](const std::string& v) { return Text(v, out.contentDir); }},
      {"--data-dir", [&](const std::string& v) { return Text(v, out.dataDir); }},
      {"--pref", [&](const std::string& v) { return out.prefs.push_back(v), std::string(); }},
      {"--seed",
       [&](const std::string& v) {
         // Seeds run from 0 to the largest long long, the lower half of what the uint64_t field
         // can hold.
         long long n = 0;
         std::string why = Integer(v, std::numeric_limits<long long>::max(), n);
         if (why.empty()) out.seed = static_cast<uint64_t>(n);
         return why;
       }},
      {"--dt", [&](const std::string& v) { return FrameTime(v, out.dt); }},
      {"--clock", [&](const std::string& v) { return Clock(v, out.clock); }},
      {"--utc-offset", [&](const std::string& v) { return UtcOffset(v, out.utcOffset); }},
      {"--script", [&](const std::string& v) { return Text(v, out.script); }},
      {"--log", [&](const std::string& v) { return Text(v, out.log); }},
      {"--mix-to", [&](const std::string& v) { return Text(v, out.mixTo); }},
      {"--window",
       [&](const std::string& v) { return WindowSize(v, out.windowWidth, out.windowHeight); }},
      {"--device", [&](const std::string& v) { return Device(v, out.device); }},
      {"--network", [&](const std::string& v) { return Network(v, out.network); }},
  };
}
}  // namespace

std::string Usage() {
  // The defaults for --scene and --dt repeat the initial values in Options, so a change there has
  // to be made here too.
  return "usage: stardust-riders [options]\n"
         "  --headless               no window, no audio device; same frames\n"
         "  --scene N                first scene to load (default 0)\n"
         "  --content DIR            the content root\n"
         "  --data-dir DIR           where the preference store lives\n"
         "  --pref KEY=int:V|float:V|string:V   written to the store before the first scene\n"
         "  --seed N                 random seed\n"
         "  --dt S                   fixed frame time of headless and scripted runs, above 0 and "
         "at most 1 (default 1/60)\n"
         "  --clock ISO8601          the local wall-clock time the game reads\n"
         "  --utc-offset +HH:MM      the local time zone's offset from UTC\n"
         "  --script FILE            run a scenario script, then exit\n"
         "  --log FILE               debug log (default: standard error)\n"
         "  --mix-to FILE            headless: mix the sounds in memory, write them as WAV\n"
         "  --window WxH             the window's size in pixels, and the screen of headless "
         "runs (default 1280x720)\n"
         "  --paced                  a scripted window's frames take real time, held to the "
         "target frame rate\n"
         "  --device memory=MB,cpus=N,gpu=NAME   device facts in place of the machine's (any "
         "of them)\n"
         "  --network none|carrier|lan   the network reachability in place of the machine's\n"
         "  prefs dump [--data-dir DIR]   print every stored preference\n";
}

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  const std::map<std::string, Setter> valued = ValuedOptions(out);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--paced") {
      out.paced = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after a help request, so a bad option later in the line still makes the
      // call fail.
      out.help = true;
    } else if (auto it = valued.find(arg); it != valued.end()) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      // The next argument is taken as the value whatever it looks like: "--log --headless" logs to
      // a file named "--headless" and leaves headless off.
      const std::string value = argv[++i];
      if (const std::string why = it->second(value); !why.empty()) {
        error = "bad value for " + arg + ": " + value + ": " + why;
        return false;
      }
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  // Checked after the loop, so the two options conflict in either order.
  if (out.paced && out.headless) {
    error = "--paced needs a window, and --headless has none";
    return false;
  }
  return true;
}

}  // namespace engine
