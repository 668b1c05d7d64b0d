#pragma once

namespace engine {
// Every platform type content can name: scene objects, tweens, physics, navigation,
// cameras, animation, device services, rendering, UI and audio.
void RegisterEngineTypes();
}  // namespace engine
