#pragma once
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// Queries over the live navigation meshes, every area included. A query runs on the
// first surface whose mesh lies under its start point.
namespace NavMesh {
// A route from `start` to `end`, both snapped onto the mesh: true if a complete or
// partial route is found (see path.status), false otherwise (path.corners empty).
bool CalculatePath(const Vec3& start, const Vec3& end, NavMeshPath& path);
// The nearest point on a mesh within `maxDistance` of `position`.
bool SamplePosition(const Vec3& position, Vec3& hit, float maxDistance);
}  // namespace NavMesh

}  // namespace engine
