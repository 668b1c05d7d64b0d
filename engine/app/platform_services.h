#pragma once

namespace engine {

class Application;

// Adds the platform's services (window and renderer, audio, physics ...) to the
// application, each choosing its headless form from the options.
void AddPlatformServices(Application& app);

}  // namespace engine
