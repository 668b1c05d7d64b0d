#pragma once
#include <cmath>

namespace engine {

// The share of the way to its goal a damped value covers in `dt` seconds when it
// closes about two thirds of any gap in `smoothTime` seconds, whatever the frame rate;
// a smooth time of 0 or less reaches the goal at once.
inline float DampFactor(float smoothTime, float dt) {
  return smoothTime > 0 ? 1.0f - std::exp(-dt / smoothTime) : 1.0f;
}

// The signed difference from angle `from` to angle `to` in degrees, -180 .. 180.
inline float DeltaAngle(float from, float to) {
  const float d = std::fmod(to - from, 360.0f);
  return d > 180.0f ? d - 360.0f : (d < -180.0f ? d + 360.0f : d);
}

}  // namespace engine
