/*
 * Runs the game on a spoilt copy of the practice content and checks how it ends and what it
 * reports. For each case SetUp copies the content into a temporary folder and edits one field of
 * the level there, so the shipped files stay untouched. The test body then starts a scenario on
 * that copy and compares its exit status and output with the case's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "practice_content.h"
#include "scenario.h"

namespace {
namespace fs = std::filesystem;

// The shipped content with one field of the practice level's geometry changed, as a
// content fuzzer would.
struct Mutant {
  const char* name;
  // Must equal the name of a direct child of the level's root; with no match the level stays
  // unspoilt.
  const char* object;
  std::function<void(nlohmann::json& fields)> mutate;
  // 1 where the value is refused, 0 where the run finishes despite the logged error.
  int status;
  const char* message;
};

class PracticeLevelMutant : public ::testing::TestWithParam<Mutant> {
 protected:
  test::TempDir folder{"mutant"};
  // Built from folder, so it must be declared after it.
  const fs::path content = folder / "content";

  void SetUp() override {
    fs::copy(test::PracticeContent(), content, fs::copy_options::recursive);
    const fs::path level = content / "templates/levels/practice_level.json";
    nlohmann::json root = nlohmann::json::parse(std::ifstream(level));
    for (auto& child : root["children"])
      if (child["name"] == GetParam().object) GetParam().mutate(child["components"][0]["fields"]);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scenario reads it.
    std::ofstream(level) << root.dump(1);
  }
};

// Each of these once crashed the navigation build or ran it for tens of seconds.
TEST_P(PracticeLevelMutant, IsReportedWithoutACrash) {
  auto run = test::RunScenario("frames 10\nquit\n", {"--scene", "2", "--content", content},
                               {GetParam().message});
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

// 3.5e38 and 1e39 fit JSON's double but exceed a float's maximum, about 3.4e38; 10000 fits, so it
// gets as far as the grid's size check.
INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeLevelMutant,
    ::testing::Values(
        Mutant{
            "VertexBeyondFloatRange", "Ground",
            [](nlohmann::json& f) { f["vertices"][2][0] = 3.5e38; }, 1,
            "templates/levels/practice_level.json: object /PracticeLevel/Ground: field "
            "MeshCollider.vertices: item 2: item 0: expected a number within the range of a float, "
            "got 3.5e+38"},
        Mutant{
            "BoxBeyondFloatRange", "Rock", [](nlohmann::json& f) { f["size"][0] = 1e39; }, 1,
            "templates/levels/practice_level.json: object /PracticeLevel/Rock: field "
            "BoxCollider.size: item 0: expected a number within the range of a float, got 1e+39"},
        Mutant{"TenKilometreBox", "Rock", [](nlohmann::json& f) { f["size"][0] = 10000; }, 0,
               "\terror\tnavigation mesh of /PracticeLevel not built: the grid would be 28871 x "
               "16672 cells of 0.3 m, about 21.5 GiB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
