#pragma once

namespace engine {
// The app settings asset and the GIF resource decoder.
void RegisterPlatformTypes();
}  // namespace engine
