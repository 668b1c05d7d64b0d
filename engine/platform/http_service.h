#pragma once
#include "engine/service/service.h"

namespace engine {

// HTTP downloads for the run: reads the download limits, adds the scenario command
// "downloads [SECONDS]" and the "downloads" section of the state dump, and ends the
// network thread when the run ends.
class HttpService : public Service {
 public:
  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;
};

}  // namespace engine
