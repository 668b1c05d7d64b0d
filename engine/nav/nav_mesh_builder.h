#pragma once
#include <memory>
#include <string>

namespace engine {

struct NavGeometry;
struct NavMeshSettings;
class NavMeshData;

// What a build made: the mesh, or why there is none. Nothing to walk on is no fault (a
// scene may hold no ground); settings out of range, a grid past its cap and Recast
// failing are.
struct NavMeshBuild {
  std::unique_ptr<NavMeshData> data;
  std::string error;
  bool fault = false;
};

// Voxelises the geometry with Recast and makes a one-tile Detour mesh of it. The
// settings and the size of the grid are checked before Recast allocates anything.
NavMeshBuild BuildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace engine
