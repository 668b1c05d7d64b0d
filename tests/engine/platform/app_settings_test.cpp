/*
 * Loads the application settings through a content library rooted in a temporary folder, first
 * without the settings file and then with it.
 */
#include "engine/platform/app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

// The game cannot start without its identifier and screen, so the file must be there.
TEST(AppSettingsTest, LoadsFromContentAndRefusesAMissingFile) {
  const test::TempDir folder("app");
  const fs::path& root = folder.path();
  fs::create_directories(root / "assets");
  {
    // This library ends with the inner block, so it is gone before a second one is built over the
    // same root.
    engine::ContentLibrary library(root);
    try {
      engine::AppInfo::Load();
      ADD_FAILURE() << "a missing file was accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), engine::AppSettings::kContentPath);
      EXPECT_NE(std::string(e.what()).find("no such file"), std::string::npos) << e.what();
    }
  }
  std::ofstream(root / engine::AppSettings::kContentPath)
      << R"({"type": "AppSettings", "fields": {"identifier": "com.test.app"}})";
  // The identifier is static state, so the current one is kept here and handed back through Set at
  // the end.
  const std::string before = engine::AppInfo::identifier();
  engine::ContentLibrary library(root);
  engine::AppInfo::Load();
  EXPECT_EQ(engine::AppInfo::identifier(), "com.test.app");
  engine::AppSettings restored;
  restored.identifier = before;
  engine::AppInfo::Set(restored);
}

}  // namespace
