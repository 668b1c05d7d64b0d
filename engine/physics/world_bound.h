#pragma once
#include <string>
#include <string_view>

#include "engine/physics/bounds.h"

namespace engine {

// How far collision geometry may reach from the world's origin, in metres, on each
// axis; lengths (sizes, radii, heights) run from 0 to the world's width. A level is a
// few hundred metres across, so this leaves it ample room, while every coordinate,
// and every count of navigation cells worked out from one, stays far inside float and
// int range. Content beyond it is refused at load; geometry that leaves it at run time
// is logged and left out of the physics world and the navigation mesh.
constexpr float kWorldBound = 100000.0f;
constexpr float kWorldWidth = 2.0f * kWorldBound;

// Each check says what is wrong ("y = 3.5e+38 is outside -100000 .. 100000 m"), or
// returns an empty string.
// `value` within lo .. hi; a NaN lies in no range.
std::string RangeFault(double value, double lo, double hi, std::string_view unit);
// Each axis of `v` within lo .. hi.
std::string AxesFault(const Vec3& v, double lo, double hi, std::string_view unit);
// Each axis of a position within the world bound.
std::string CoordinateFault(const Vec3& point);
// Each axis of a size from 0 to the world's width.
std::string SizeFault(const Vec3& size);
// A radius or a height from 0 to the world's width.
std::string LengthFault(float length);
// A world-space box wholly inside the bound.
std::string WorldBoxFault(const Bounds& box);

}  // namespace engine
