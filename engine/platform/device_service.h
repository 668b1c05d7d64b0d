#pragma once
#include "engine/service/service.h"

namespace engine {

// Reads the app settings and the download limits, takes the device facts, lets haptics and links
// reach the system in windowed runs only, and adds the "device" section to the state dump.
class DeviceService : public Service {
 public:
  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;
};

}  // namespace engine
