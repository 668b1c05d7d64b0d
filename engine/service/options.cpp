#include "engine/service/options.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace engine {
namespace {
bool ToInt(const std::string& s, long long& out) {
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0';
}
bool ToFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}
}  // namespace

std::string Usage() {
  return "usage: stardust-riders [options]\n"
         "  --headless               no window, no audio device; same frames\n"
         "  --scene N                first scene to load (default 0)\n"
         "  --content DIR            the content root\n"
         "  --data-dir DIR           where the preference store lives\n"
         "  --pref KEY=int:V|float:V|string:V   written to the store before the first scene\n"
         "  --seed N                 random seed\n"
         "  --dt S                   fixed frame time of headless and scripted runs (default "
         "1/60)\n"
         "  --clock ISO8601          the local wall-clock time the game reads\n"
         "  --utc-offset +HH:MM      the local time zone's offset from UTC\n"
         "  --script FILE            run a scenario script, then exit\n"
         "  --log FILE               debug log (default: standard error)\n"
         "  prefs dump [--data-dir DIR]   print every stored preference\n";
}

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--scene",
       [&](const std::string& v) {
         long long n;
         return ToInt(v, n) && n >= 0 && (out.scene = static_cast<int>(n), true);
       }},
      {"--content", [&](const std::string& v) { return out.contentDir = v, true; }},
      {"--data-dir", [&](const std::string& v) { return out.dataDir = v, true; }},
      {"--pref", [&](const std::string& v) { return out.prefs.push_back(v), true; }},
      {"--seed",
       [&](const std::string& v) {
         long long n;
         return ToInt(v, n) && (out.seed = static_cast<uint64_t>(n), true);
       }},
      {"--dt", [&](const std::string& v) { return ToFloat(v, out.dt) && out.dt > 0; }},
      {"--clock", [&](const std::string& v) { return out.clock = v, true; }},
      {"--utc-offset", [&](const std::string& v) { return out.utcOffset = v, true; }},
      {"--script", [&](const std::string& v) { return out.script = v, true; }},
      {"--log", [&](const std::string& v) { return out.log = v, true; }},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (auto it = valued.find(arg); it != valued.end()) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      const std::string value = argv[++i];
      if (!it->second(value)) {
        error = "bad value for " + arg + ": " + value;
        return false;
      }
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace engine
