#pragma once

namespace engine {

// What a camera sees through: vertical field of view in degrees, clip planes in metres.
struct Lens {
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

}  // namespace engine
