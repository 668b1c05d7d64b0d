// Each quest level with a navigation mesh starts on the mesh baked beside its template
// (bake-navmesh), not building one on its first frame: the geometry the level holds
// when it starts is the geometry the bake read from the template.
#include <gtest/gtest.h>

#include <string>

#include "practice_content.h"
#include "scenario.h"

namespace {

class LevelNavigationStart : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelNavigationStart, TakesTheBakedMesh) {
  const std::string name = GetParam();
  const int row = test::LevelRow("assets/levels/" + name + ".json");
  const auto run = test::RunScenario("frames 2\nquit\n", test::LevelContentArgs(row));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  EXPECT_NE(log.find(" baked in templates/levels/" + name + ".navmesh"), std::string::npos) << log;
  EXPECT_EQ(log.find("built at load"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNavigationStart,
                         ::testing::Values("broken_starlight", "path_of_light", "whispering",
                                           "witch_trick"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
