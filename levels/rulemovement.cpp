/*
 * Computes the position afresh each frame from the start point and the game clock instead of
 * adding steps, so no error builds up and the frame rate does not change the path.
 */
#include "levels/rulemovement.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace {
// Rises from 0 to `length` and falls back, over 2 × `length` of `value`.
float PingPong(float value, float length) {
  // A zero length would make the fmod below divide by zero and yield NaN.
  if (length == 0) return 0;
  float cycle = std::fmod(value, 2 * length);
  // fmod keeps the sign of its input. With length 2, a value of -0.5 becomes 3.5 and gives 0.5.
  if (cycle < 0) cycle += 2 * length;
  // With length 2, a value of 1 gives 1, 2 gives the peak of 2, and 3 gives 1 again.
  return length - std::abs(cycle - length);
}
}  // namespace

void Rulemovement::Start() {
  oldPostion = transform().position();
}

void Rulemovement::Update() {
  const float t = static_cast<float>(engine::Time::time());
  transform().SetPosition(oldPostion + engine::Vec3(PingPong(t * x_speed, x_length),
                                                    PingPong(t * y_speed, y_length), 0));
}
