#include "engine/nav/nav_grid.h"

#include <cmath>
#include <cstdio>

#include "engine/nav/nav_mesh_settings.h"

namespace engine {
namespace {
long long Cells(float from, float to, float cellSize) {
  return static_cast<long long>(std::floor((to - from) / cellSize + 0.5f));
}

std::string Memory(double bytes) {
  char text[32];
  const double mebibytes = bytes / (1 << 20);
  if (mebibytes < 1024)
    std::snprintf(text, sizeof text, "%.0f MiB", mebibytes);
  else
    std::snprintf(text, sizeof text, "%.1f GiB", mebibytes / 1024);
  return text;
}
}  // namespace

double NavGrid::bytes() const {
  return static_cast<double>(cells()) * kNavBytesPerCell;
}

NavGrid SizeNavGrid(const Bounds& bounds, const NavMeshSettings& s) {
  NavGrid grid;
  // Recast puts a surface at the top of the cell it falls in; starting the grid just
  // under one cell below the geometry makes flat ground come out at its own height.
  grid.min = bounds.min() - Vec3(0.0f, 0.999f * s.cellHeight, 0.0f);
  grid.max = bounds.max() + Vec3(0.0f, s.agentHeight, 0.0f);
  grid.cellSize = s.cellSize;
  grid.width = Cells(grid.min.x, grid.max.x, s.cellSize);
  grid.height = Cells(grid.min.z, grid.max.z, s.cellSize);
  return grid;
}

std::string NavGridFault(const NavGrid& grid) {
  if (grid.cells() <= kMaxNavCells && grid.width <= kMaxNavSide && grid.height <= kMaxNavSide)
    return {};
  char text[128];
  std::snprintf(text, sizeof text, "the grid would be %lld x %lld cells of %g m, about ",
                grid.width, grid.height, grid.cellSize);
  return text + Memory(grid.bytes()) + "; a build takes at most " + std::to_string(kMaxNavCells) +
         " cells (" + Memory(kMaxNavCells * kNavBytesPerCell) + ") and " +
         std::to_string(kMaxNavSide) + " a side: use larger cells or a smaller level";
}

}  // namespace engine
