#pragma once
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_path.h"

namespace engine {

// A built navigation mesh and its query object (Detour), for one surface. Queries
// snap their points to the nearest polygon within `searchExtents` (half sizes).
class NavMeshData {
 public:
  // A mesh of one Detour tile as the builder lays it out (copied: Detour links the
  // tile's polygons in place); null if Detour refuses it.
  static std::unique_ptr<NavMeshData> FromTile(const std::vector<unsigned char>& tile,
                                               const Vec3& searchExtents);
  ~NavMeshData();

  bool FindPath(const Vec3& start, const Vec3& end, NavMeshPath& path);
  // The nearest point on the mesh within `maxDistance` of `position`.
  bool SamplePosition(const Vec3& position, float maxDistance, Vec3& hit);
  // Whether a polygon lies within the search extents of `position`.
  bool Covers(const Vec3& position);
  int polygonCount() const;

 private:
  struct Detour;
  explicit NavMeshData(std::unique_ptr<Detour> detour);
  std::unique_ptr<Detour> detour_;
};

}  // namespace engine
