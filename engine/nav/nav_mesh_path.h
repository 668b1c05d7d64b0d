#pragma once
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Complete: the route reaches the end. Partial: the end is not reachable and the
// route leads to the nearest reachable point. Invalid: no route.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A route over the navigation mesh: its corner points in order, from the start (on the
// mesh) to the end. Keep one per caller and pass it to every query; its storage is
// reused.
struct NavMeshPath {
  std::vector<Vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;

  void Clear() {
    corners.clear();
    status = NavMeshPathStatus::Invalid;
  }
  float Length() const;
};

}  // namespace engine
