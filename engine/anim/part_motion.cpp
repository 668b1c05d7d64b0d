/*
 * Evaluates one channel of a clip at a given clip time.
 */
#include "engine/anim/part_motion.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

float PartMotion::ValueAt(float t) const {
  if (frequency == 0) return offset + amplitude;
  if (shape == MotionShape::Rise) {
    // With frequency 2 the rise ends at 0.5 s; at 0.25 s it is halfway.
    const float u = std::clamp(frequency * t, 0.0f, 1.0f);
    return offset + amplitude * u * u * (3.0f - 2.0f * u);
  }
  const float wave = std::sin(glm::two_pi<float>() * (frequency * t + phase));
  return offset + amplitude * (shape == MotionShape::Lift ? std::max(0.0f, wave) : wave);
}

}  // namespace engine
