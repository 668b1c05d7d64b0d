/*
 * Turns collected geometry into a Detour tile, and a tile into a mesh that can be queried.
 * BuildNavTile checks the settings and the grid, then Voxelise fills a height field from triangles
 * and solids, and BuildPolygons reduces it to polygons and a detail mesh for Detour to pack into
 * bytes. LoadNavTile takes such bytes, fresh or baked, and BuildNavMesh runs both halves. One
 * RecastContext goes through the Recast steps and keeps the first failure, which ends the build.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_grid.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_settings.h"

namespace engine {
namespace {
constexpr unsigned short kWalkableFlag = 1;

// Recast's objects have to go back through their own free functions; the overloads let one deleter
// serve every type.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The compact height field's span index has 24 bits.
constexpr int kMaxCompactSpans = (1 << 24) - 1;

// Keeps Recast's last error message, so that a step that fails can say why.
class RecastContext : public rcContext {
 public:
  // Logging must be on for doLog to be called at all; the timers are not read here, so they are
  // turned off.
  RecastContext() : rcContext(true) { enableTimer(false); }
  // `ok`; when false, the first failure is kept, naming `step` and Recast's reason.
  bool Check(bool ok, const std::string& step) {
    // BuildNavTile puts "Recast could not " in front of this text, so steps are worded as verbs,
    // such as "build the regions".
    if (!ok && failure.empty()) failure = last_.empty() ? step : step + " (" + last_ + ")";
    return ok;
  }
  std::string failure;

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR) last_.assign(message, length);
  }

 private:
  std::string last_;
};

rcConfig MakeConfig(const NavGrid& grid, const NavMeshSettings& s) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.agentMaxSlope;
  // Metres become whole cells, rounded to the cautious side: height and radius up, climb down. At
  // 0.25 m cells, a radius of 0.6 m is ceil(2.4) = 3 cells, and at a cell height of 0.25 m, a
  // climb of 0.4 m is floor(1.6) = 1.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  c.maxEdgeLen = static_cast<int>(s.edgeMaxLength / c.cs);
  c.maxSimplificationError = s.edgeMaxError;
  // The settings give region sizes as the side of a square, while Recast wants an area in cells: 8
  // becomes 64.
  c.minRegionArea = s.regionMinSize * s.regionMinSize;
  c.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
  // Detour polygons have a fixed number of corner slots, and dtCreateNavMeshData refuses a mesh
  // that allows more.
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // The setting counts cells and Recast takes world units: 6 at 0.25 m cells is 1.5 m. Zero tells
  // Recast to add no height samples inside polygons.
  c.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : c.cs * s.detailSampleDistance;
  c.detailSampleMaxError = c.ch * s.detailSampleMaxError;
  rcVcopy(c.bmin, &grid.min.x);
  rcVcopy(c.bmax, &grid.max.x);
  // NavGridFault has already held each side to kMaxNavSide, so the narrowing loses nothing.
  c.width = static_cast<int>(grid.width);
  c.height = static_cast<int>(grid.height);
  return c;
}

// Solid volumes fill every cell column they cover from bottom to top, so the ground
// inside a wall or a rock is not walkable; their top is, where it is flat enough.
bool RasteriseSolids(RecastContext& ctx, const NavGeometry& g, const rcConfig& c,
                     rcHeightfield& hf) {
  // A larger cosine means flatter ground: at a limit of 45 degrees this is about 0.707, so a top
  // tilted by 30 degrees (0.866) is walkable.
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
        // Each column is tested along its centre line only: column 3 at 0.25 m cells is sampled
        // 0.875 m from the grid's edge.
        const float wx = c.bmin[0] + (x + 0.5f) * c.cs, wz = c.bmin[2] + (z + 0.5f) * c.cs;
        if (!solid.Span(wx, wz, bottom, top, up)) continue;
        // Spans stop at Recast's height limit; one that starts there is a cell thick.
        const int smin = std::clamp(static_cast<int>(std::floor((bottom - c.bmin[1]) / c.ch)), 0,
                                    RC_SPAN_MAX_HEIGHT - 1);
        // Rounding goes outwards: at a cell height of 0.25 m, a solid from 0.3 m to 0.9 m above
        // the grid's floor gives floor(1.2) = 1 and ceil(3.6) = 4. Since smin stops one below the
        // limit, smin + 1 never passes the clamp's upper bound.
        const int smax = std::clamp(static_cast<int>(std::ceil((top - c.bmin[1]) / c.ch)), smin + 1,
                                    RC_SPAN_MAX_HEIGHT);
        const unsigned char area = up >= slopeUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
        // Recast merges spans that overlap in a column; when their tops lie within walkableClimb
        // of each other, the merged span stays walkable if either was.
        if (!ctx.Check(rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                                 static_cast<unsigned short>(smax), area, c.walkableClimb),
                       "add the spans of a solid"))
          return false;
      }
  }
  return true;
}

bool Voxelise(RecastContext& ctx, const NavGeometry& g, const rcConfig& c, rcHeightfield& hf) {
  if (!ctx.Check(rcCreateHeightfield(&ctx, hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch),
                 "allocate the voxel grid"))
    return false;
  const int vertexCount = static_cast<int>(g.vertices.size() / 3);
  const int triangleCount = static_cast<int>(g.triangles.size() / 3);
  if (triangleCount > 0) {
    // Recast marks only the triangles that are flat enough, so the rest must start as unwalkable.
    // They are still rasterised, as obstacles.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), vertexCount,
                            g.triangles.data(), triangleCount, areas.data());
    if (!ctx.Check(rcRasterizeTriangles(&ctx, g.vertices.data(), vertexCount, g.triangles.data(),
                                        areas.data(), triangleCount, hf, c.walkableClimb),
                   "rasterise the triangles"))
      return false;
  }
  if (!RasteriseSolids(ctx, g, c, hf)) return false;
  // The filters judge a span by its neighbours and the room above it, so all geometry has to be in
  // first. This one can make a blocked span walkable again, so it runs before the two that take
  // walkability away.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, hf);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, hf);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, hf);
  // The compact height field numbers its spans in 24 bits: a level of many floors over
  // a large grid could wrap them.
  const int spans = rcGetHeightFieldSpanCount(&ctx, hf);
  return ctx.Check(spans <= kMaxCompactSpans,
                   "number " + std::to_string(spans) + " walkable spans in 24 bits");
}

// Each step reads what the one before left in the compact field, and the first failure skips the
// rest. Erosion comes before the distance field and regions, so that polygons keep the agent's
// radius away from walls and edges.
bool BuildPolygons(RecastContext& ctx, rcHeightfield& hf, const rcConfig& c, rcPolyMesh& mesh,
                   rcPolyMeshDetail& detail) {
  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!ctx.Check(
          chf && rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, hf, *chf),
          "compact the voxels") ||
      !ctx.Check(rcErodeWalkableArea(&ctx, c.walkableRadius, *chf), "erode the walkable area") ||
      !ctx.Check(rcBuildDistanceField(&ctx, *chf), "build the distance field") ||
      !ctx.Check(rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea),
                 "build the regions"))
    return false;
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  // The detail mesh still samples heights from `chf`, so the compact field has to live until this
  // last step.
  return ctx.Check(contours && rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen,
                                               *contours),
                   "trace the contours") &&
         ctx.Check(rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, mesh),
                   "build the polygons") &&
         ctx.Check(rcBuildPolyMeshDetail(&ctx, mesh, *chf, c.detailSampleDist,
                                         c.detailSampleMaxError, detail),
                   "build the detail mesh");
}

// The empty tile is what marks a refusal to callers; `fault` then tells an error from a level with
// nothing to walk on.
NavTileBuild Refused(std::string why, bool fault) {
  return {{}, std::move(why), fault};
}
}  // namespace

NavTileBuild BuildNavTile(const NavGeometry& g, const NavMeshSettings& s) {
  if (g.empty()) return Refused("no walkable geometry", false);
  // The settings come first because SizeNavGrid divides by the cell size.
  if (std::string fault = SettingsFault(s); !fault.empty())
    return Refused("settings." + fault, true);
  const NavGrid grid = SizeNavGrid(g.bounds, s);
  if (std::string fault = NavGridFault(grid); !fault.empty()) return Refused(fault, true);
  // A side under half a cell rounds to none: 0.1 m at 0.25 m cells is floor(0.4 + 0.5) = 0.
  if (grid.cells() == 0)
    return Refused("nothing is walkable: the level is narrower than a cell", false);
  RecastContext ctx;
  const rcConfig c = MakeConfig(grid, s);
  RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!ctx.Check(hf && mesh && detail, "allocate its buffers") || !Voxelise(ctx, g, c, *hf) ||
      !BuildPolygons(ctx, *hf, c, *mesh, *detail))
    return Refused("Recast could not " + ctx.failure, true);
  if (mesh->npolys == 0) return Refused("nothing is walkable", false);
  // Recast leaves the flags to its caller, and Detour's default filter passes only polygons with
  // at least one flag set.
  for (int i = 0; i < mesh->npolys; ++i)
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // Fields left at zero mean no off-mesh connections and a tile at position 0, 0.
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
  // Detour takes the agent's measures in world units, so they come from the settings and not from
  // the cell counts in `c`.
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
  if (!dtCreateNavMeshData(&p, &data, &size))
    return Refused("the mesh is too large for one tile", true);
  NavTileBuild built{std::vector<unsigned char>(data, data + size), "", false};
  // Detour allocated the buffer, so it goes back through dtFree once its bytes are copied.
  dtFree(data);
  return built;
}

std::unique_ptr<NavMeshData> LoadNavTile(const std::vector<unsigned char>& tile,
                                         const NavMeshSettings& s) {
  // How far to each side of a point a query looks for a polygon. An agent of radius 0.75 m and
  // height 3 m gets 3 m sideways and 6 m up and down; smaller agents keep at least 2 m and 4 m.
  const Vec3 extents(std::max(2.0f, s.agentRadius * 4.0f), std::max(4.0f, s.agentHeight * 2.0f),
                     std::max(2.0f, s.agentRadius * 4.0f));
  return NavMeshData::FromTile(tile, extents);
}

NavMeshBuild BuildNavMesh(const NavGeometry& g, const NavMeshSettings& s) {
  NavTileBuild tile = BuildNavTile(g, s);
  // The reason and the fault flag pass through unchanged, so bare ground stays no fault here too.
  if (tile.tile.empty()) return {nullptr, std::move(tile.error), tile.fault};
  auto built = LoadNavTile(tile.tile, s);
  if (!built) return {nullptr, "Detour refused the mesh", true};
  return {std::move(built), "", false};
}

}  // namespace engine
