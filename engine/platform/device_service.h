#pragma once
#include "engine/app/application.h"

namespace engine {

// Reads the app settings, takes the device facts, lets haptics and links reach the
// system in windowed runs only, and adds the "device" section to the state dump.
class DeviceService : public Service {
 public:
  bool Start(World& world, const Options& options, std::string& error) override;
  void Stop() override;
};

}  // namespace engine
