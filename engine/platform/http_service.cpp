#include "engine/platform/http_service.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/http_request.h"
#include "engine/service/dump.h"
#include "engine/service/script_commands.h"

namespace engine {
namespace {
constexpr double kDefaultWaitSeconds = 10;

// Scripted runs step frames far faster than the clock, while downloads take real
// time: "downloads" runs frames, a millisecond apart, until no transfer has been
// running for two frames in a row (the second lets routines pick up what finished
// and start what follows), or until SECONDS of real time have passed.
void WaitForDownloads(const ScriptLine& line, ScriptHost& host) {
  double seconds = kDefaultWaitSeconds;
  if (line.words.size() > 1 ||
      (line.words.size() == 1 && !(std::istringstream(line.words[0]) >> seconds)) || seconds < 0)
    throw ScriptError("line " + std::to_string(line.number) + ": usage: downloads [SECONDS]");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (int idle = 0; idle < 2;) {
    if (std::chrono::steady_clock::now() > deadline) {
      Log::Warning("downloads still running after " + line.rest + " s; the script goes on");
      return;
    }
    host.RunFrames(1);
    idle = Http::inFlight() == 0 ? idle + 1 : 0;
    if (idle == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
}  // namespace

bool HttpService::Start(ServiceContext& context, std::string&) {
  Http::Load();
  context.commands.Register("downloads", WaitForDownloads, this);
  context.dumpSections.Add(
      "downloads",
      [] {
        return Json{{"inFlight", Http::inFlight()}};
      },
      this);
  return true;
}

void HttpService::Stop() {
  Http::Shutdown();
}

}  // namespace engine
