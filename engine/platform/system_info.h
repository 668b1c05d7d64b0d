#pragma once
#include <string>

namespace engine {

// What the game may ask about the device it runs on.
struct DeviceFacts {
  int systemMemoryMB = 0;
  int processorCount = 0;
  // The renderer's name ("llvmpipe ...", "Mali-G76 ..."); "Null Device" without one.
  std::string graphicsDeviceName = "Null Device";
};

// The device facts, filled by the platform when it starts (the renderer adds its
// name once its context exists). Tests set the device they describe.
namespace SystemInfo {
int systemMemorySize();
int processorCount();
const std::string& graphicsDeviceName();

// Memory and processors of this machine; the graphics name stays "Null Device".
DeviceFacts Detect();
void Set(const DeviceFacts& facts);
// The renderer's name, unless a run claims another one (which stays until Set).
void SetGraphicsDeviceName(const std::string& name);
void ClaimGraphicsDeviceName(const std::string& name);
}  // namespace SystemInfo

}  // namespace engine
