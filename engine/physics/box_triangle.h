#pragma once
#include "engine/base/math.h"

namespace engine {

// Whether a box centred at the origin along the axes, of `halfExtents`, meets triangle
// abc (separating axes: the box's three, the face's, and the nine of edge pairs).
bool BoxMeetsTriangle(const Vec3& halfExtents, const Vec3& a, const Vec3& b, const Vec3& c);

}  // namespace engine
