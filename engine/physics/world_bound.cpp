/*
 * Checks numbers, points, sizes and boxes against the world's limits and words the first failure
 * as text. Everything ends in RangeFault: the point and size checks reach it through AxesFault,
 * which puts the axis in front.
 */
#include "engine/physics/world_bound.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

std::string AxesFault(const Vec3& v, double lo, double hi, std::string_view unit) {
  static const char* kAxes[] = {"x", "y", "z"};
  // Stops at the first bad axis: (0, 250000, 0) as a position gives "y = 250000 is outside -100000
  // .. 100000 m".
  for (int axis = 0; axis < 3; ++axis)
    if (std::string fault = RangeFault(v[axis], lo, hi, unit); !fault.empty())
      return kAxes[axis] + std::string(" = ") + fault;
  return {};
}

std::string RangeFault(double value, double lo, double hi, std::string_view unit) {
  if (std::isnan(value)) return "nan is not a number";
  // Both ends are allowed; an infinity fails here.
  if (value >= lo && value <= hi) return {};
  std::string fault = Number(value) + " is outside " + Number(lo) + " .. " + Number(hi);
  if (!unit.empty()) fault += " " + std::string(unit);
  return fault;
}

std::string CoordinateFault(const Vec3& point) {
  return AxesFault(point, -kWorldBound, kWorldBound, "m");
}

std::string SizeFault(const Vec3& size) {
  return AxesFault(size, 0.0f, kWorldWidth, "m");
}

std::string LengthFault(float length) {
  return RangeFault(length, 0.0, kWorldWidth, "m");
}

std::string WorldBoxFault(const Bounds& box) {
  // The other six corners only mix these two corners' coordinates.
  for (const Vec3& corner : {box.min(), box.max()})
    if (std::string fault = CoordinateFault(corner); !fault.empty())
      return "a corner of its box in the world: " + fault;
  return {};
}

}  // namespace engine
