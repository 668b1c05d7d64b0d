// Bakes the navigation mesh of every template that authors a NavMeshSurface into the
// file beside it ("templates/levels/x.json" into "templates/levels/x.navmesh"), so a
// level starts without building its mesh. Run it again whenever a level's geometry or
// its surface's settings change; the game builds a stale mesh at load, with a warning.
//
//   bake-navmesh [CONTENT_DIR]          write the baked files (default: the game's content)
//   bake-navmesh --check [CONTENT_DIR]  bake without writing; name each baked file that
//                                       is stale, missing or left over, and exit 1
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file_bytes.h"
#include "engine/base/log.h"
#include "engine/content/content_library.h"
#include "engine/nav/nav_mesh_bake.h"
#include "engine/reflect/type_info.h"
#include "game_types.h"

namespace {
namespace fs = std::filesystem;

struct Options {
  bool check = false;
  std::string content = SR_CONTENT_DIR;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  bool contentGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      options.check = true;
    } else if (!arg.empty() && arg[0] != '-' && !contentGiven) {
      options.content = arg;
      contentGiven = true;
    } else {
      return false;
    }
  }
  return true;
}

bool SameAsCommitted(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::string error;
  const auto committed = engine::ReadFileBytes(file, error);
  return committed && *committed == bytes;
}

// Written beside the target and renamed over it, so a failed write leaves the old file.
bool Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
  const fs::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  return !error;
}

// Writes or checks each baked file; returns how many are at fault.
int Bake(const Options& options, const std::string& command) {
  engine::ContentLibrary library(options.content);
  std::vector<engine::ContentError> faults;
  const auto bakes = engine::BakeNavMeshes(library, true, faults);
  for (const auto& bake : bakes)
    faults.insert(faults.end(), bake.faults.begin(), bake.faults.end());
  for (const auto& fault : faults)
    std::fprintf(stderr, "%s\n", engine::Log::Escaped(fault.what()).c_str());
  int wrong = static_cast<int>(faults.size());
  for (const auto& bake : bakes) {
    const fs::path file = library.root() / bake.file;
    const std::vector<uint8_t> bytes = engine::WriteBakedNavMeshFile(bake.meshes);
    if (SameAsCommitted(file, bytes)) continue;
    if (options.check) {
      std::printf("%s is not what %s bakes from %s; run %s\n", bake.file.c_str(), command.c_str(),
                  bake.templateFile.c_str(), command.c_str());
      ++wrong;
    } else if (Write(file, bytes)) {
      std::printf("baked %s (%zu bytes)\n", bake.file.c_str(), bytes.size());
    } else {
      std::fprintf(stderr, "%s: cannot be written\n", file.string().c_str());
      ++wrong;
    }
  }
  for (const std::string& orphan : engine::OrphanBakedNavMeshes(library, bakes)) {
    if (options.check) {
      std::printf("%s has no template authoring a surface beside it; run %s\n", orphan.c_str(),
                  command.c_str());
      ++wrong;
    } else {
      std::error_code error;
      fs::remove(library.root() / orphan, error);
      std::printf("removed %s, which no template authors a surface for\n", orphan.c_str());
    }
  }
  return wrong;
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: bake-navmesh [--check] [CONTENT_DIR]\n");
    return 2;
  }
  try {
    RegisterGameTypes();
  } catch (const engine::RegistryError& e) {
    std::fprintf(stderr, "type registry: %s\n", e.what());
    return 1;
  }
  const std::string command = std::string(argv[0]) + " " + options.content;
  const int wrong = Bake(options, command);
  if (wrong == 0 && options.check)
    std::printf("the baked navigation meshes under %s are up to date\n", options.content.c_str());
  return wrong == 0 ? 0 : 1;
}
