#include "engine/anim/part_motion.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

float PartMotion::ValueAt(float t) const {
  if (frequency == 0) return offset + amplitude;
  return offset + amplitude * std::sin(glm::two_pi<float>() * (frequency * t + phase));
}

}  // namespace engine
