/*
 * Turns a list of baked meshes into bytes and back. Writer and reader go through the same fields
 * in the same order, so a change of layout has to be made in both and needs a new kFormatVersion.
 * The reader compares lengths with what is left before it allocates, then checks the tile's
 * digest, and hands back either all the meshes or a fault and none.
 */
#include "engine/nav/baked_nav_mesh.h"

#include <bit>
#include <cstring>

#include "engine/nav/nav_input_hash.h"

namespace engine {
namespace {
constexpr char kMagic[8] = {'S', 'R', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kFormatVersion = 1;
// Numbers are written as the machine holds them; every target the game builds for is
// little-endian, as Detour's tiles assume too.
static_assert(std::endian::native == std::endian::little);

uint64_t TileDigest(const std::vector<unsigned char>& tile) {
  Digest d;
  d.Add(tile.data(), tile.size());
  return d.value();
}

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

// Reads the file front to back; each read fails, and stays failed, past the end.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  template <class T>
  bool Get(T& value) {
    return Take(&value, sizeof value);
  }
  bool Take(void* into, size_t size) {
    // at_ never passes the end, so this subtraction cannot wrap, whereas at_ + size could.
    if (!ok_ || size > bytes_.size() - at_) return ok_ = false;
    // An empty vector may give a null data(), which memcpy must not receive even for zero bytes.
    if (size == 0) return true;
    std::memcpy(into, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  bool atEnd() const { return ok_ && at_ == bytes_.size(); }
  size_t left() const { return bytes_.size() - at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

std::string ReadMeshes(Reader& in, std::vector<BakedNavMesh>& meshes) {
  char magic[sizeof kMagic];
  uint32_t version = 0, count = 0;
  if (!in.Take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return "not a baked navigation mesh file";
  if (!in.Get(version) || version != kFormatVersion)
    return "format version " + std::to_string(version) + " (this game reads version " +
           std::to_string(kFormatVersion) + ")";
  if (!in.Get(count)) return "cut short in its header";
  for (uint32_t i = 0; i < count; ++i) {
    BakedNavMesh mesh;
    uint32_t pathLength = 0, tileSize = 0;
    uint64_t digest = 0;
    const std::string which = "mesh " + std::to_string(i);
    // Tested before the resize, so that a wild length in a broken file cannot ask for gigabytes.
    if (!in.Get(pathLength) || pathLength > in.left()) return which + " is cut short";
    mesh.objectPath.resize(pathLength);
    // The tile's length is compared last, once the digest has been read, so that left() counts
    // from the tile's first byte.
    if (!in.Take(mesh.objectPath.data(), pathLength) || !in.Get(mesh.inputHash) ||
        !in.Get(tileSize) || !in.Get(digest) || tileSize > in.left())
      return which + " is cut short";
    mesh.tile.resize(tileSize);
    in.Take(mesh.tile.data(), tileSize);
    if (TileDigest(mesh.tile) != digest) return which + " (" + mesh.objectPath + ") is damaged";
    meshes.push_back(std::move(mesh));
  }
  if (!in.atEnd()) return "bytes left over after its last mesh";
  return {};
}
}  // namespace

// The first match wins if a path occurs twice. The pointer leads into `meshes` and is good only
// while that vector stays unchanged.
const BakedNavMesh* BakedNavMeshFile::Find(const std::string& objectPath) const {
  for (const BakedNavMesh& mesh : meshes)
    if (mesh.objectPath == objectPath) return &mesh;
  return nullptr;
}

std::vector<uint8_t> WriteBakedNavMeshFile(const std::vector<BakedNavMesh>& meshes) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  Put(out, kFormatVersion);
  Put(out, static_cast<uint32_t>(meshes.size()));
  // After the 16-byte header, one mesh at "/Level" with a 10-byte tile adds 4 + 6 + 8 + 4 + 8 + 10
  // = 40 bytes, 56 in all.
  for (const BakedNavMesh& mesh : meshes) {
    Put(out, static_cast<uint32_t>(mesh.objectPath.size()));
    out.insert(out.end(), mesh.objectPath.begin(), mesh.objectPath.end());
    Put(out, mesh.inputHash);
    Put(out, static_cast<uint32_t>(mesh.tile.size()));
    Put(out, TileDigest(mesh.tile));
    out.insert(out.end(), mesh.tile.begin(), mesh.tile.end());
  }
  return out;
}

BakedNavMeshFile ReadBakedNavMeshFile(const std::vector<uint8_t>& bytes) {
  BakedNavMeshFile file;
  Reader in(bytes);
  file.fault = ReadMeshes(in, file.meshes);
  // Meshes read before the fault are already in the list; clearing it keeps a caller from using
  // half a file.
  if (!file.fault.empty()) file.meshes.clear();
  return file;
}

}  // namespace engine
