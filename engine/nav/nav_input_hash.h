#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

struct NavGeometry;
struct NavMeshSettings;

// A 64-bit digest of bytes: FNV-1a over 8-byte words with a final mix, quick enough to
// run over a level's geometry at every level start. It tells changed input from the
// same input, not a forgery from the real thing.
class Digest {
 public:
  void Add(const void* data, size_t size);
  void Add(uint64_t value) { Add(&value, sizeof value); }
  uint64_t value() const;

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a navigation build depends on: the geometry bit for bit, every setting, and the
// versions of the build and of Detour's tile layout. Equal digests give the same tile.
uint64_t NavInputHash(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace engine
