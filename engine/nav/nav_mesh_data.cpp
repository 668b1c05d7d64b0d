#include "engine/nav/nav_mesh_data.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <vector>

namespace engine {
namespace {
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxQueryNodes = 4096;

// Whether the tile's header counts lay out exactly `size` bytes, as Detour reads them
// (each part rounded up to 4 bytes), so that no count leads Detour past the data.
bool LayoutFits(const std::vector<unsigned char>& tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  const std::pair<long long, size_t> parts[] = {
      {1, sizeof(dtMeshHeader)},
      {h.vertCount, 3 * sizeof(float)},
      {h.polyCount, sizeof(dtPoly)},
      {h.maxLinkCount, sizeof(dtLink)},
      {h.detailMeshCount, sizeof(dtPolyDetail)},
      {h.detailVertCount, 3 * sizeof(float)},
      {h.detailTriCount, 4},
      {h.bvNodeCount, sizeof(dtBVNode)},
      {h.offMeshConCount, sizeof(dtOffMeshConnection)},
  };
  long long total = 0;
  for (const auto& [count, itemSize] : parts) {
    if (count < 0 || count > (1 << 24)) return false;
    total += (count * static_cast<long long>(itemSize) + 3) & ~3LL;
  }
  return total == static_cast<long long>(tile.size());
}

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
    for (size_t i = 0; i < answers.size(); ++i)
      if (answers[i].Answers(p, halfExtents)) {
        replace = 1 - i;  // the other one goes first
        ref = answers[i].ref;
        std::memcpy(point, &answers[i].point.x, sizeof answers[i].point);
        return ref != 0;
      }
    ref = 0;
    Vec3 found(0.0f);
    if (dtStatusFailed(query->findNearestPoly(&p.x, &halfExtents.x, &filter, &ref, &found.x)))
      ref = 0;
    answers[replace] = {p, halfExtents, ref, found};
    replace = 1 - replace;
    std::memcpy(point, &found.x, sizeof found);
    return ref != 0;
  }

  // The last two nearest-polygon answers: a path asked every frame looks up its start
  // twice (which mesh covers it, then the path) and a mark that stays put as its end.
  // The mesh never changes once made.
  struct NearestAnswer {
    Vec3 position{NAN}, halfExtents{NAN};
    dtPolyRef ref = 0;
    Vec3 point{0.0f};
    bool Answers(const Vec3& p, const Vec3& half) const {
      return std::memcmp(&p, &position, sizeof p) == 0 &&
             std::memcmp(&half, &halfExtents, sizeof half) == 0;
    }
  };
  std::array<NearestAnswer, 2> answers;
  size_t replace = 0;  // the one asked for less lately
};

std::unique_ptr<NavMeshData> NavMeshData::FromTile(const std::vector<unsigned char>& tile,
                                                   const Vec3& searchExtents) {
  auto detour = std::make_unique<Detour>();
  detour->extents = searchExtents;
  if (!LayoutFits(tile)) return nullptr;
  const int size = static_cast<int>(tile.size());
  auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!data) return nullptr;
  std::copy(tile.begin(), tile.end(), data);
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
