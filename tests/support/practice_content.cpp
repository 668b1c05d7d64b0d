#include "practice_content.h"

#include <unistd.h>

#include <filesystem>

namespace test {
namespace fs = std::filesystem;

namespace {
// Removed when the test program ends.
struct Folder {
  fs::path path;
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// Copies every file of `from` over its namesake under `to`. Each file is removed
// first: a hard link into the shipped content would otherwise be written through.
void Overlay(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = to / fs::relative(entry.path(), from);
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::copy_file(entry.path(), target);
  }
}
}  // namespace

const std::string& PracticeContent() {
  static const Folder folder = [] {
    Folder made{fs::temp_directory_path() / ("sr-practice-" + std::to_string(::getpid()))};
    fs::remove_all(made.path);
    std::error_code linked;
    fs::copy(SR_CONTENT_DIR, made.path,
             fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    if (linked) {
      fs::remove_all(made.path);
      fs::copy(SR_CONTENT_DIR, made.path, fs::copy_options::recursive);
    }
    Overlay(SR_PRACTICE_LEVEL_DIR, made.path);
    return made;
  }();
  static const std::string path = folder.path.string();
  return path;
}

std::vector<std::string> PracticeArgs(std::vector<std::string> more) {
  more.insert(more.begin(), {"--content", PracticeContent(), "--scene", "2"});
  return more;
}

}  // namespace test
