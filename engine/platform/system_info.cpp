/*
 * Keeps one process-wide set of device facts that the getters read. Detect only builds a fresh
 * record; nothing changes until it is passed to Set, which also lifts a claim on the graphics
 * name.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>

namespace engine::SystemInfo {
namespace {
DeviceFacts& current() {
  static DeviceFacts facts;
  return facts;
}
// While true, SetGraphicsDeviceName is ignored, so a claimed name survives the renderer reporting
// its own.
bool& nameClaimed() {
  static bool claimed = false;
  return claimed;
}
}  // namespace

int systemMemorySize() {
  return current().systemMemoryMB;
}
int processorCount() {
  return current().processorCount;
}
const std::string& graphicsDeviceName() {
  return current().graphicsDeviceName;
}

// SDL reads these without initialising any subsystem.
DeviceFacts Detect() {
  DeviceFacts facts;
  facts.systemMemoryMB = SDL_GetSystemRAM();
  facts.processorCount = SDL_GetCPUCount();
  return facts;
}

void Set(const DeviceFacts& facts) {
  current() = facts;
  nameClaimed() = false;
}
void SetGraphicsDeviceName(const std::string& name) {
  if (!nameClaimed()) current().graphicsDeviceName = name;
}
void ClaimGraphicsDeviceName(const std::string& name) {
  current().graphicsDeviceName = name;
  nameClaimed() = true;
}

}  // namespace engine::SystemInfo
