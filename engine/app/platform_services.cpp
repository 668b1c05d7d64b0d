#include "engine/app/platform_services.h"

#include "engine/app/application.h"

namespace engine {

void AddPlatformServices(Application& app) {
  (void)app;
}

}  // namespace engine
