/*
 * Brings up the platform state at start and releases SDL at the end. Start loads the settings,
 * lets the run's options replace parts of them and of the detected machine facts, and then sets
 * the screen from the result. A failed load leaves Start as an exception, not as a false return.
 */
#include "engine/platform/device_service.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/platform/app_settings.h"
#include "engine/platform/haptics.h"
#include "engine/platform/http_request.h"
#include "engine/platform/network.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/platform/url_opener.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"

namespace engine {
namespace {
// The machine's facts, with what the run claims in their place.
void TakeDeviceFacts(const Options& options) {
  // Detected values come first, so a claim for one fact leaves the others real.
  DeviceFacts facts = SystemInfo::Detect();
  if (options.device.memoryMB) facts.systemMemoryMB = *options.device.memoryMB;
  if (options.device.processors) facts.processorCount = *options.device.processors;
  SystemInfo::Set(facts);
  if (options.device.graphicsDeviceName)
    SystemInfo::ClaimGraphicsDeviceName(*options.device.graphicsDeviceName);
  switch (options.network) {
    case NetworkClaim::Real:
      Network::Override(std::nullopt);
      break;
    case NetworkClaim::None:
      Network::Override(NetworkReachability::NotReachable);
      break;
    case NetworkClaim::Carrier:
      Network::Override(NetworkReachability::ReachableViaCarrierDataNetwork);
      break;
    case NetworkClaim::Lan:
      Network::Override(NetworkReachability::ReachableViaLocalAreaNetwork);
      break;
  }
}

Json DeviceSection() {
  // Each pair that begins with a string becomes an object member, while the screen's two numbers
  // become an array such as [1280, 720].
  return {{"identifier", AppInfo::identifier()},
          {"systemMemoryMB", SystemInfo::systemMemorySize()},
          {"processorCount", SystemInfo::processorCount()},
          {"graphicsDeviceName", SystemInfo::graphicsDeviceName()},
          {"screen", {Screen::width(), Screen::height()}},
          {"dpi", Screen::dpi()},
          {"reachability", Network::Name(Network::reachability())},
          {"vibrations", Haptics::vibrationCount()},
          {"lastVibrationMs", Haptics::lastVibrationMs()},
          {"openedUrls", Url::opened()}};
}
}  // namespace

bool DeviceService::Start(ServiceContext& context, std::string&) {
  const Options& options = context.options;
  AppInfo::Load();
  Http::Load();
  // Only the size is replaced; identifier and title are carried over because Set overwrites all
  // three. This has to come after Load, which would undo it, and before the screen size is read
  // below.
  if (options.windowWidth > 0) {
    AppSettings sized;
    sized.identifier = AppInfo::settings().identifier;
    sized.title = AppInfo::settings().title;
    sized.screenSize = Vec2(options.windowWidth, options.windowHeight);
    AppInfo::Set(sized);
  }
  TakeDeviceFacts(options);
  const Vec2 screen = AppInfo::settings().screenSize;
  Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), 96);
  Haptics::SetDevicesAllowed(!options.headless);
  Url::SetLaunchEnabled(!options.headless);
  // The function itself is registered, not its result, so the section can show values as they are
  // when it is called.
  context.dumpSections.Add("device", DeviceSection, this);
  return true;
}

// Started before the window and stopped after it, this is the last SDL user to go:
// SDL_Quit lets go of what SDL's parts share (the desktop bus connection).
void DeviceService::Stop() {
  // The controller must be closed while SDL is still running.
  Haptics::Shutdown();
  SDL_Quit();
}

}  // namespace engine
