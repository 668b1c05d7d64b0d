/*
 * Answers path and point queries by trying the live surfaces in turn, passing over those without
 * mesh data.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::NavMesh {

bool CalculatePath(const Vec3& start, const Vec3& end, NavMeshPath& path) {
  path.Clear();
  for (NavMeshSurface* surface : NavMeshSurface::live()) {
    NavMeshData* data = surface->data();
    // The first mesh that covers the start decides: if its FindPath fails, no later surface is
    // tried.
    if (data && data->Covers(start)) return data->FindPath(start, end, path);
  }
  return false;
}

bool SamplePosition(const Vec3& position, Vec3& hit, float maxDistance) {
  for (NavMeshSurface* surface : NavMeshSurface::live()) {
    NavMeshData* data = surface->data();
    if (data && data->SamplePosition(position, maxDistance, hit)) return true;
  }
  return false;
}

}  // namespace engine::NavMesh
