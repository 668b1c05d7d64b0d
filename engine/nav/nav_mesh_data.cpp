#include "engine/nav/nav_mesh_data.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>
#include <vector>

namespace engine {
namespace {
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxQueryNodes = 4096;

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
}  // namespace

// Detour's objects and the scratch buffers every query reuses.
struct NavMeshData::Detour {
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh{dtAllocNavMesh()};
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;  // every area, every polygon flag
  Vec3 extents{2.0f};
  std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(kMaxPathPolygons);
  std::vector<float> straight = std::vector<float>(kMaxPathPolygons * 3);
  std::vector<dtPolyRef> straightPolygons = std::vector<dtPolyRef>(kMaxPathPolygons);

  bool Nearest(const Vec3& p, const Vec3& halfExtents, dtPolyRef& ref, float* point) {
    ref = 0;
    return dtStatusSucceed(query->findNearestPoly(&p.x, &halfExtents.x, &filter, &ref, point)) &&
           ref != 0;
  }
};

std::unique_ptr<NavMeshData> NavMeshData::FromTile(unsigned char* data, int size,
                                                   const Vec3& searchExtents) {
  auto detour = std::make_unique<Detour>();
  detour->extents = searchExtents;
  if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxQueryNodes)))
    return nullptr;
  return std::unique_ptr<NavMeshData>(new NavMeshData(std::move(detour)));
}

NavMeshData::NavMeshData(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
NavMeshData::~NavMeshData() = default;

bool NavMeshData::FindPath(const Vec3& start, const Vec3& end, NavMeshPath& path) {
  path.Clear();
  Detour& d = *detour_;
  dtPolyRef startRef, endRef;
  Vec3 from, to;
  if (!d.Nearest(start, d.extents, startRef, &from.x) || !d.Nearest(end, d.extents, endRef, &to.x))
    return false;
  int count = 0;
  if (dtStatusFailed(d.query->findPath(startRef, endRef, &from.x, &to.x, &d.filter,
                                       d.polygons.data(), &count, kMaxPathPolygons)) ||
      count == 0)
    return false;
  path.status = NavMeshPathStatus::Complete;
  if (d.polygons[count - 1] != endRef) {
    // The end is out of reach: go as near to it as the last polygon allows.
    path.status = NavMeshPathStatus::Partial;
    d.query->closestPointOnPoly(d.polygons[count - 1], &end.x, &to.x, nullptr);
  }
  int corners = 0;
  if (dtStatusFailed(d.query->findStraightPath(
          &from.x, &to.x, d.polygons.data(), count, d.straight.data(), nullptr,
          d.straightPolygons.data(), &corners, kMaxPathPolygons))) {
    path.Clear();
    return false;
  }
  for (int i = 0; i < corners; ++i) {
    // Corners come at the height of the coarse polygons; the detail mesh follows the
    // ground more closely.
    Vec3 corner(d.straight[3 * i], d.straight[3 * i + 1], d.straight[3 * i + 2]);
    float height;
    if (dtStatusSucceed(d.query->getPolyHeight(d.straightPolygons[i], &corner.x, &height)))
      corner.y = height;
    path.corners.push_back(corner);
  }
  return true;
}

bool NavMeshData::SamplePosition(const Vec3& position, float maxDistance, Vec3& hit) {
  dtPolyRef ref;
  Vec3 point;
  if (!detour_->Nearest(position, Vec3(maxDistance), ref, &point.x)) return false;
  if (glm::distance(point, position) > maxDistance) return false;
  hit = point;
  return true;
}

bool NavMeshData::Covers(const Vec3& position) {
  dtPolyRef ref;
  Vec3 point;
  return detour_->Nearest(position, detour_->extents, ref, &point.x);
}

int NavMeshData::polygonCount() const {
  const dtNavMesh& mesh = *detour_->mesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
      count += tile->header->polyCount;
  return count;
}

}  // namespace engine
