#include "engine/ui/pulse.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Pulse::Update() {
  elapsed_ = std::fmod(elapsed_ + Time::unscaledDeltaTime(), period);
  // 0 at the start of each beat, 1 at its middle.
  const float beat = 0.5f - 0.5f * std::cos(elapsed_ / period * 6.2831853f);
  pose_.Apply(transform(), 1 + amplitude * beat);
}

}  // namespace engine
