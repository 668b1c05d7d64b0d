#pragma once
#include "engine/base/math.h"

namespace engine {

// `current` turned about the vertical towards facing `direction` (its horizontal part)
// by at most `maxDegrees`; unchanged for a vertical or zero direction.
Quat TurnTowards(const Quat& current, const Vec3& direction, float maxDegrees);

}  // namespace engine
