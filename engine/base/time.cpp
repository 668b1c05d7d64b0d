/*
 * Keeps the scaled and unscaled clocks: a 0.5 s frame at scale 2 is capped to 0.333, adding 0.667
 * to time_ and 0.333 to unscaledTime_.
 */
#include "engine/base/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(long frame, float frameSeconds) {
  frame_ = frame;
  unscaledDelta_ = std::clamp(frameSeconds, 0.0f, kMaxFrameTime);
  delta_ = unscaledDelta_ * scale_;
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  scale_ = 1;
  time_ = unscaledTime_ = 0;
  frame_ = 0;
}

}  // namespace engine
