// Bakes the navigation mesh of every template that authors a NavMeshSurface into the
// file beside it ("templates/levels/x.json" into "templates/levels/x.navmesh"), so a
// level starts without building its mesh. Run it again whenever a level's geometry or
// its surface's settings change; the game builds a stale mesh at load, with a warning.
//
//   bake-navmesh [--check] [CONTENT_DIR] [--over BASE_DIR]
//
// writes the baked files under CONTENT_DIR (default: the game's content). --check bakes
// without writing, names each baked file that is stale, missing or left over, and exits
// 1 if there is one. --over bakes a folder of files laid over other content (the
// practice level's fixture over the shipped content): its own templates, as the game
// finds them in the merged content.
#include <unistd.h>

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
  std::string over;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  bool contentGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      options.check = true;
    } else if (arg == "--over" && i + 1 < argc) {
      options.over = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && !contentGiven) {
      options.content = arg;
      contentGiven = true;
    } else {
      return false;
    }
  }
  return true;
}

// The base content with the fixture's files on top, in a temporary folder removed with
// it: hard links where the file system allows, so the copy is cheap.
struct MergedContent {
  MergedContent(const fs::path& base, const fs::path& over)
      : path(fs::temp_directory_path() / ("sr-bake-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    std::error_code linked;
    fs::copy(base, path, fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    if (linked) {
      fs::remove_all(path);
      fs::copy(base, path, fs::copy_options::recursive);
    }
    for (const auto& entry : fs::recursive_directory_iterator(over)) {
      if (!entry.is_regular_file()) continue;
      const fs::path target = path / fs::relative(entry.path(), over);
      fs::create_directories(target.parent_path());
      fs::remove(target);  // a hard link into the base would be written through
      fs::copy_file(entry.path(), target);
    }
  }
  ~MergedContent() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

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

// Writes or checks the baked file of each template under the content folder, reading
// the content at `read` (that folder, or the merged one); returns how many are at
// fault.
int Bake(const Options& options, const fs::path& read, const std::string& command) {
  const fs::path target = options.content;
  engine::ContentLibrary library(read);
  std::vector<engine::ContentError> faults;
  auto bakes = engine::BakeNavMeshes(library, true, faults);
  std::erase_if(bakes, [&](const auto& bake) { return !fs::exists(target / bake.templateFile); });
  for (const auto& bake : bakes)
    faults.insert(faults.end(), bake.faults.begin(), bake.faults.end());
  for (const auto& fault : faults)
    std::fprintf(stderr, "%s\n", engine::Log::Escaped(fault.what()).c_str());
  int wrong = static_cast<int>(faults.size());
  for (const auto& bake : bakes) {
    const fs::path file = target / bake.file;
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
    if (!fs::exists(target / orphan)) continue;  // the base content's own
    if (options.check) {
      std::printf("%s has no template authoring a surface beside it; run %s\n", orphan.c_str(),
                  command.c_str());
      ++wrong;
    } else {
      std::error_code error;
      fs::remove(target / orphan, error);
      std::printf("removed %s, which no template authors a surface for\n", orphan.c_str());
    }
  }
  return wrong;
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: bake-navmesh [--check] [CONTENT_DIR] [--over BASE_DIR]\n");
    return 2;
  }
  try {
    RegisterGameTypes();
  } catch (const engine::RegistryError& e) {
    std::fprintf(stderr, "type registry: %s\n", e.what());
    return 1;
  }
  std::string command = std::string(argv[0]) + " " + options.content;
  int wrong = 0;
  if (options.over.empty()) {
    wrong = Bake(options, options.content, command);
  } else {
    command += " --over " + options.over;
    const MergedContent merged(options.over, options.content);
    wrong = Bake(options, merged.path, command);
  }
  if (wrong == 0 && options.check)
    std::printf("the baked navigation meshes under %s are up to date\n", options.content.c_str());
  return wrong == 0 ? 0 : 1;
}
