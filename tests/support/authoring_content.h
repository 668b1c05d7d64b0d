#pragma once
// A small sound content root for the authoring checks (tests/data/authoring_content:
// a menu with one level button, a gameplay scene, a character and a level template),
// or any other content root, copied for each case, broken by JSON edits, then
// validated with the checks under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/validate.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "temp_dir.h"

namespace test {

// The menu component the fixture's level map hangs from.
class LevelMenu : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> LevelsParent;
};

// One edit of a fixture file: the value at a JSON pointer replaced by `json`, or
// removed when `json` is empty.
struct ContentEdit {
  std::string file;
  std::string pointer;
  std::string json;
};

// Edits and the one fault they cause (no fault when `file` is empty).
struct AuthoringCase {
  const char* name;
  std::vector<ContentEdit> edits;
  std::string file, object, field;
};

inline void PrintTo(const AuthoringCase& c, std::ostream* os) {
  *os << c.name;
}

inline std::string CaseName(const ::testing::TestParamInfo<AuthoringCase>& info) {
  return info.param.name;
}

class AuthoringContent {
 public:
  explicit AuthoringContent(const std::string& source = SR_TEST_DATA_DIR "/authoring_content") {
    static const bool registered = [] {
      engine::TypeBuilder<LevelMenu>("LevelMenu").Field("LevelsParent", &LevelMenu::LevelsParent);
      return true;
    }();
    (void)registered;
    std::filesystem::copy(source, root_, std::filesystem::copy_options::recursive);
  }
  void Apply(const ContentEdit& edit) {
    const auto path = root_ / edit.file;
    nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
    const nlohmann::json::json_pointer at(edit.pointer);
    if (edit.json.empty()) {
      auto& parent = j.at(at.parent_pointer());
      if (parent.is_array())
        parent.erase(std::stoul(at.back()));
      else
        parent.erase(at.back());
    } else {
      j[at] = nlohmann::json::parse(edit.json);
    }
    std::ofstream(path) << j.dump(1);
  }

  // Applies the case's edits and expects exactly its fault from `checks`.
  void ExpectFault(const AuthoringCase& c, const engine::ContentChecks& checks) {
    for (const ContentEdit& edit : c.edits) Apply(edit);
    engine::ContentLibrary library(root_);
    const auto faults = engine::ValidateContent(library, checks);
    std::string all;
    for (const auto& f : faults) all += std::string(f.what()) + "\n";
    if (c.file.empty()) {
      EXPECT_TRUE(faults.empty()) << all;
      return;
    }
    ASSERT_EQ(faults.size(), 1u) << all;
    EXPECT_EQ(faults[0].file(), c.file) << all;
    EXPECT_EQ(faults[0].objectPath(), c.object) << all;
    EXPECT_EQ(faults[0].field(), c.field) << all;
  }

  const std::filesystem::path& root() const { return root_; }

 private:
  TempDir folder_{"authoring"};
  std::filesystem::path root_ = folder_ / "content";
};

}  // namespace test
