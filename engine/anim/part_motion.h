#pragma once
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class MotionKind { Rotate, Move };
// Wave: the whole sine. Lift: its upper half only, resting at the offset the other
// half of the cycle (a foot raised while it swings forward, down while it stands).
// Rise: once only, easing from the offset to offset + amplitude over 1 / frequency
// seconds and holding there (a door swinging open); the phase does not apply.
enum class MotionShape { Wave, Lift, Rise };

// One procedural channel of a clip: a part of the character (a child by path, "" for
// the animated object itself) turned about or moved along `axis` by
//   offset + amplitude * sin(2π (frequency · t + phase))
// degrees or metres (the sine cut to its upper half for a Lift); a frequency of 0
// holds offset + amplitude (a fixed pose).
struct PartMotion {
  std::string part;
  MotionKind motion = MotionKind::Rotate;
  Vec3 axis{1.0f, 0.0f, 0.0f};
  float offset = 0;
  float amplitude = 0;
  float frequency = 0;
  float phase = 0;
  MotionShape shape = MotionShape::Wave;

  float ValueAt(float t) const;
};

}  // namespace engine
