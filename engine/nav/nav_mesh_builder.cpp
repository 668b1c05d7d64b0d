#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_settings.h"

namespace engine {
namespace {
constexpr unsigned short kWalkableFlag = 1;

struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

rcConfig MakeConfig(const NavGeometry& g, const NavMeshSettings& s) {
  rcConfig c{};
  c.cs = std::max(s.cellSize, 0.01f);
  c.ch = std::max(s.cellHeight, 0.01f);
  c.walkableSlopeAngle = s.agentMaxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(s.edgeMaxLength / c.cs);
  c.maxSimplificationError = s.edgeMaxError;
  c.minRegionArea = s.regionMinSize * s.regionMinSize;
  c.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  c.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : c.cs * s.detailSampleDistance;
  c.detailSampleMaxError = c.ch * s.detailSampleMaxError;
  // Recast puts a surface at the top of the cell it falls in; starting the grid just
  // under one cell below the geometry makes flat ground come out at its own height.
  const Vec3 lo = g.bounds.min() - Vec3(0.0f, 0.999f * c.ch, 0.0f);
  const Vec3 hi = g.bounds.max() + Vec3(0.0f, s.agentHeight, 0.0f);
  rcVcopy(c.bmin, &lo.x);
  rcVcopy(c.bmax, &hi.x);
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Solid volumes fill every cell column they cover from bottom to top, so the ground
// inside a wall or a rock is not walkable; their top is, where it is flat enough.
void RasteriseSolids(rcContext& ctx, const NavGeometry& g, const rcConfig& c, rcHeightfield& hf) {
  const float slopeUp = std::cos(glm::radians(c.walkableSlopeAngle));
  for (const NavGeometry::Solid& solid : g.solids) {
    const Vec3 lo = solid.bounds.min(), hi = solid.bounds.max();
    const int x0 = std::max(0, static_cast<int>((lo.x - c.bmin[0]) / c.cs));
    const int x1 = std::min(c.width - 1, static_cast<int>((hi.x - c.bmin[0]) / c.cs));
    const int z0 = std::max(0, static_cast<int>((lo.z - c.bmin[2]) / c.cs));
    const int z1 = std::min(c.height - 1, static_cast<int>((hi.z - c.bmin[2]) / c.cs));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        float bottom, top, up;
        const float wx = c.bmin[0] + (x + 0.5f) * c.cs, wz = c.bmin[2] + (z + 0.5f) * c.cs;
        if (!solid.Span(wx, wz, bottom, top, up)) continue;
        const int smin = std::clamp(static_cast<int>(std::floor((bottom - c.bmin[1]) / c.ch)), 0,
                                    RC_SPAN_MAX_HEIGHT);
        const int smax = std::clamp(static_cast<int>(std::ceil((top - c.bmin[1]) / c.ch)), smin + 1,
                                    RC_SPAN_MAX_HEIGHT);
        const unsigned char area = up >= slopeUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                  static_cast<unsigned short>(smax), area, c.walkableClimb);
      }
  }
}

bool Voxelise(rcContext& ctx, const NavGeometry& g, const rcConfig& c, rcHeightfield& hf) {
  if (!rcCreateHeightfield(&ctx, hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  const int triangleCount = static_cast<int>(g.triangles.size() / 3);
  if (triangleCount > 0) {
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), vertexCount,
                            g.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, g.triangles.data(),
                              areas.data(), triangleCount, hf, c.walkableClimb))
      return false;
  }
  RasteriseSolids(ctx, g, c, hf);
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, hf);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, hf);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, hf);
  return true;
}

bool BuildPolygons(rcContext& ctx, rcHeightfield& hf, const rcConfig& c, rcPolyMesh& mesh,
                   rcPolyMeshDetail& detail) {
  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, hf, *chf))
    return false;
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea))
    return false;
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, mesh))
    return false;
  return rcBuildPolyMeshDetail(&ctx, mesh, *chf, c.detailSampleDist, c.detailSampleMaxError,
                               detail);
}
}  // namespace

std::unique_ptr<NavMeshData> BuildNavMesh(const NavGeometry& g, const NavMeshSettings& s,
                                          std::string& error) {
  if (g.empty()) {
    error = "no walkable geometry";
    return nullptr;
  }
  rcContext ctx(false);
  const rcConfig c = MakeConfig(g, s);
  RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!hf || !mesh || !detail || !Voxelise(ctx, g, c, *hf) ||
      !BuildPolygons(ctx, *hf, c, *mesh, *detail)) {
    error = "the level could not be voxelised";
    return nullptr;
  }
  if (mesh->npolys == 0) {
    error = "nothing is walkable";
    return nullptr;
  }
  for (int i = 0; i < mesh->npolys; ++i)
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams p{};
  p.verts = mesh->verts;
  p.vertCount = mesh->nverts;
  p.polys = mesh->polys;
  p.polyAreas = mesh->areas;
  p.polyFlags = mesh->flags;
  p.polyCount = mesh->npolys;
  p.nvp = mesh->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, mesh->bmin);
  rcVcopy(p.bmax, mesh->bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "the mesh is too large for one tile";
    return nullptr;
  }
  const Vec3 extents(std::max(2.0f, s.agentRadius * 4.0f), std::max(4.0f, s.agentHeight * 2.0f),
                     std::max(2.0f, s.agentRadius * 4.0f));
  auto built = NavMeshData::FromTile(data, size, extents);
  if (!built) error = "Detour refused the mesh";
  return built;
}

}  // namespace engine
