#include "practice_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "temp_dir.h"

namespace test {
namespace fs = std::filesystem;

namespace {
// A copy of the shipped content, removed when the test program ends. Files are hard
// links where the file system allows, so the copy is cheap.
struct ContentCopy {
  explicit ContentCopy(const std::string& name) : folder(name), path(folder / "content") {
    std::error_code linked;
    fs::copy(SR_CONTENT_DIR, path,
             fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    if (linked) {
      fs::remove_all(path);
      fs::copy(SR_CONTENT_DIR, path, fs::copy_options::recursive);
    }
  }
  // Puts `from` in place of the copy's file `relative`. The old file is removed first:
  // a hard link into the shipped content would otherwise be written through.
  void Replace(const std::string& relative, const fs::path& from) const {
    const fs::path target = path / relative;
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::copy_file(from, target);
  }
  TempDir folder;
  fs::path path;
};

// The rows of the shipped level table, from the gameplay scene's GameManager.
std::vector<std::string> LevelTable() {
  const auto scene =
      nlohmann::json::parse(std::ifstream(fs::path(SR_CONTENT_DIR) / "scenes/gameplay.json"));
  for (const auto& object : scene["objects"])
    for (const auto& component : object.value("components", nlohmann::json::array()))
      if (component["type"] == "GameManager")
        return component["fields"]["LevelManager"].get<std::vector<std::string>>();
  return {};
}

std::vector<std::string> GameplayArgs(const std::string& content, std::vector<std::string> more) {
  more.insert(more.begin(), {"--content", content, "--scene", "2"});
  return more;
}
}  // namespace

const std::string& PracticeContent() {
  static const ContentCopy copy("practice");
  static const std::string path = [] {
    for (const auto& entry : fs::recursive_directory_iterator(SR_PRACTICE_LEVEL_DIR))
      if (entry.is_regular_file())
        copy.Replace(fs::relative(entry.path(), SR_PRACTICE_LEVEL_DIR).string(), entry.path());
    return copy.path.string();
  }();
  return path;
}

std::vector<std::string> PracticeArgs(std::vector<std::string> more) {
  return GameplayArgs(PracticeContent(), std::move(more));
}

int LevelRow(const std::string& asset) {
  const std::vector<std::string> table = LevelTable();
  for (size_t row = 0; row < table.size(); ++row)
    if (table[row] == asset) return static_cast<int>(row);
  ADD_FAILURE() << "the level table has no row " << asset;
  return -1;
}

std::string LevelContent(int row) {
  static std::map<int, std::unique_ptr<ContentCopy>> copies;
  std::unique_ptr<ContentCopy>& copy = copies[row];
  if (!copy) {
    const std::vector<std::string> table = LevelTable();
    if (row < 0 || row >= static_cast<int>(table.size())) {
      ADD_FAILURE() << "the level table has no row " << row;
      return SR_CONTENT_DIR;
    }
    copy = std::make_unique<ContentCopy>("level" + std::to_string(row));
    copy->Replace(table[0], fs::path(SR_CONTENT_DIR) / table[row]);
  }
  return copy->path.string();
}

std::vector<std::string> LevelContentArgs(int row, std::vector<std::string> more) {
  return GameplayArgs(LevelContent(row), std::move(more));
}

}  // namespace test
