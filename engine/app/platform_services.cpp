#include "engine/app/platform_services.h"

#include "engine/app/application.h"
#include "engine/platform/pref_service.h"

namespace engine {

void AddPlatformServices(Application& app) {
  app.AddService(std::make_unique<PrefService>());
}

}  // namespace engine
