/*
 * Adds the services in the order they start, which is the reverse of the order they stop:
 * preferences start first and stop last.
 */
#include "engine/app/platform_services.h"

#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_service.h"
#include "engine/platform/device_service.h"
#include "engine/platform/http_service.h"
#include "engine/platform/pref_service.h"
#include "engine/render/render_service.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_service.h"

namespace engine {

void AddPlatformServices(Application& app) {
  app.AddService(std::make_unique<PrefService>());
  app.AddService(std::make_unique<PhysicsService>());
  app.AddService(std::make_unique<DeviceService>());
  app.AddService(std::make_unique<HttpService>());
  auto render = std::make_unique<RenderService>();
  // The event system is a shared instance that joins as a render layer, added before the move
  // below gives the render service away.
  render->AddLayer(&EventSystem::Get());
  app.AddService(std::move(render));
  app.AddService(std::make_unique<UiService>());
  app.AddService(std::make_unique<AudioSystem>());
}

}  // namespace engine
