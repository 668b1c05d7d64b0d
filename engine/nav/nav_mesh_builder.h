#pragma once
#include <memory>
#include <string>

namespace engine {

struct NavGeometry;
struct NavMeshSettings;
class NavMeshData;

// Voxelises the geometry with Recast and makes a one-tile Detour mesh of it; null with
// `error` set when nothing walkable comes out.
std::unique_ptr<NavMeshData> BuildNavMesh(const NavGeometry& geometry,
                                          const NavMeshSettings& settings, std::string& error);

}  // namespace engine
