#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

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

// The same for the Detour tile alone (its data as Detour lays it out), for baking.
struct NavTileBuild {
  std::vector<unsigned char> tile;
  std::string error;
  bool fault = false;
};

// The build's own version: raise it when the same geometry and settings come to make a
// different tile, so that meshes baked before read as stale.
constexpr int kNavBuildVersion = 1;

// Voxelises the geometry with Recast and makes a one-tile Detour mesh of it. The
// settings and the size of the grid are checked before Recast allocates anything.
NavMeshBuild BuildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings);
NavTileBuild BuildNavTile(const NavGeometry& geometry, const NavMeshSettings& settings);
// A mesh from a tile made with `settings`, built now or baked; null if Detour refuses
// it.
std::unique_ptr<NavMeshData> LoadNavTile(const std::vector<unsigned char>& tile,
                                         const NavMeshSettings& settings);

}  // namespace engine
