#pragma once
#include <string>

#include "engine/physics/bounds.h"

namespace engine {

struct NavMeshSettings;

// The voxel grid a navigation build samples a level on, sized before Recast allocates
// anything: the columns of cells that cover the geometry's box, from just below its
// floor to an agent's height above its top.
struct NavGrid {
  Vec3 min{0.0f}, max{0.0f};
  float cellSize = 0;
  long long width = 0, height = 0;  // cells along x and along z

  long long cells() const { return width * height; }
  // What Recast is reckoned to take for it.
  double bytes() const;
};

// The grid a build may take. Recast's height fields and the scratch of its region
// building cost about 44 bytes a cell on plain ground (measured), reckoned at 48; a
// build takes at most 4 Mi cells, about 192 MiB, within a phone's means: a square of
// 2,048 cells a side, 512 m at the default 0.25 m cells (614 m at 0.3 m), room for a
// level of a few hundred metres, while a 10 km box (40,000 cells a side) is refused
// before anything is allocated. A side has at most 65,535 cells, as Recast keeps
// polygon corners in 16 bits.
constexpr long long kMaxNavCells = 4LL << 20;
constexpr long long kMaxNavSide = 65535;
constexpr double kNavBytesPerCell = 48;

// The grid over `bounds` (its cells as Recast counts them: a part cell over a half
// counts) for settings already checked.
NavGrid SizeNavGrid(const Bounds& bounds, const NavMeshSettings& settings);
// Why the grid is too large to build ("the grid would be 40000 x 320 cells of 0.25 m,
// about 586 MiB; ..."), or empty.
std::string NavGridFault(const NavGrid& grid);

}  // namespace engine
