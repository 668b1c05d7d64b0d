/*
 * Boils a navigation build's whole input down to one 64-bit number, which the bake keeps with each
 * mesh and the bake check compares later. NavInputHash feeds one Digest in a fixed order, and
 * small helpers add each struct field by field. Changing that order, or what is added, changes the
 * digests, so meshes baked before read as stale.
 */
#include "engine/nav/nav_input_hash.h"

#include <DetourNavMesh.h>

#include <cstring>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_settings.h"

namespace engine {
namespace {
constexpr uint64_t kPrime = 0x100000001b3ull;

void AddVec3(Digest& d, const Vec3& v) {
  d.Add(&v.x, 3 * sizeof(float));
}

void AddBounds(Digest& d, const Bounds& b) {
  AddVec3(d, b.center);
  AddVec3(d, b.size);
}

// Fields go in one at a time because any padding after `ball` has no fixed value and would make
// equal solids differ.
void AddSolid(Digest& d, const NavGeometry::Solid& s) {
  d.Add(uint64_t{s.ball});
  d.Add(&s.localToWorld[0][0], 16 * sizeof(float));
  d.Add(&s.worldToLocal[0][0], 16 * sizeof(float));
  AddVec3(d, s.halfExtents);
  AddVec3(d, s.centre);
  d.Add(&s.radius, sizeof s.radius);
  AddBounds(d, s.bounds);
}

// A new setting that shapes the tile has to be added here, or changing it would leave old bakes
// looking current.
void AddSettings(Digest& d, const NavMeshSettings& s) {
  const float floats[] = {s.agentRadius,         s.agentHeight,  s.agentMaxClimb,
                          s.agentMaxSlope,       s.cellSize,     s.cellHeight,
                          s.edgeMaxLength,       s.edgeMaxError, s.detailSampleDistance,
                          s.detailSampleMaxError};
  const int ints[] = {s.regionMinSize, s.regionMergeSize};
  d.Add(floats, sizeof floats);
  d.Add(ints, sizeof ints);
}
}  // namespace

// Whole words first; the tail bytes make one more. Each call also adds its length, so
// the same bytes split differently do not collide.
void Digest::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + at, 8);
    h_ = (h_ ^ word) * kPrime;
  }
  // With 12 bytes, one whole word is mixed, then the last 4 bytes padded with zeros, then the
  // length 12.
  uint64_t tail = 0;
  // An empty vector may pass a null pointer, which memcpy must not be given.
  if (size > at) std::memcpy(&tail, bytes + at, size - at);
  h_ = (h_ ^ tail) * kPrime;
  h_ = (h_ ^ size) * kPrime;
}

// The finaliser of SplitMix64 spreads every input bit over the whole value.
uint64_t Digest::value() const {
  uint64_t z = h_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t NavInputHash(const NavGeometry& g, const NavMeshSettings& s) {
  Digest d;
  d.Add(uint64_t{kNavBuildVersion});
  d.Add(uint64_t{DT_NAVMESH_VERSION});
  d.Add(uint64_t{sizeof(dtPolyRef)});
  d.Add(uint64_t{DT_VERTS_PER_POLYGON});
  AddSettings(d, s);
  d.Add(g.vertices.data(), g.vertices.size() * sizeof(float));
  d.Add(g.triangles.data(), g.triangles.size() * sizeof(int));
  d.Add(uint64_t{g.solids.size()});
  for (const NavGeometry::Solid& solid : g.solids) AddSolid(d, solid);
  AddBounds(d, g.bounds);
  return d.value();
}

}  // namespace engine
