#pragma once
// Navigation meshes baked ahead of time by tools/bake-navmesh: one file beside each
// template that holds a NavMeshSurface ("templates/levels/x.json" and
// "templates/levels/x.navmesh"), with the Detour tile of each surface in it and the
// hash of the input it was built from. The file (little-endian):
//   "SRNAVMSH", u32 format version, u32 mesh count, then per mesh:
//   u32 path length, the surface object's path in the template, u64 input hash,
//   u32 tile size, u64 digest of the tile, the tile.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BakedNavMesh {
  std::string objectPath;  // of the surface's object in its template ("/Level")
  uint64_t inputHash = 0;  // NavInputHash of what it was built from
  std::vector<unsigned char> tile;
};

// A baked file as read: its meshes, or why it cannot be used.
struct BakedNavMeshFile {
  std::vector<BakedNavMesh> meshes;
  std::string fault;  // empty when the file is sound

  const BakedNavMesh* Find(const std::string& objectPath) const;
};

constexpr const char* kBakedNavMeshExtension = ".navmesh";
// The command that brings the baked files up to date, for messages.
constexpr const char* kBakeCommand = "build/tools/bake-navmesh content";

std::vector<uint8_t> WriteBakedNavMeshFile(const std::vector<BakedNavMesh>& meshes);
// Checks the whole file (header, version, lengths, each tile's digest) before trusting
// any of it.
BakedNavMeshFile ReadBakedNavMeshFile(const std::vector<uint8_t>& bytes);

}  // namespace engine
