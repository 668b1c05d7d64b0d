#pragma once

namespace engine {

// Cameras, camera rigs, the camera brain and timelines, for content and the state dump.
void RegisterCameraTypes();

}  // namespace engine
