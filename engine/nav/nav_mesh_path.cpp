/*
 * Adds the straight distances between neighbouring corners; a path with fewer than two corners
 * measures 0.
 */
#include "engine/nav/nav_mesh_path.h"

#include <glm/geometric.hpp>

namespace engine {

float NavMeshPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace engine
