/*
 * Checks how a navigation mesh build treats input it cannot use: a collider with bad numbers is
 * dropped and the rest built, while an oversized grid, a setting out of range or geometry without
 * cells stops the build. The fixture puts a surface and one ground triangle on a level object; a
 * test spoils something, builds and compares the whole log word for word. Two tests do without the
 * fixture, one sizing grids directly and one loading a bad setting from a template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/base/content_error.h"
#include "engine/nav/nav_grid.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/world.h"
#include "inline_template.h"
#include "log_messages.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// A level with a 20 m triangle of ground and whatever a case adds, built with its log
// captured.
class NavBuildFixture : public ::testing::Test {
 public:
  // Public because the case lambdas, which stand outside the class, call Mesh and Box. The world
  // comes first, since the initialisers after it create objects in it.
  engine::World world;
  SceneObject* level = world.CreateObject("Level");
  engine::NavMeshSurface* surface = level->AddComponent<engine::NavMeshSurface>();

  // Half of a 20 m square, wound so that its normal points up. It must stay the level's first
  // child: a later test switches it off by index 0.
  NavBuildFixture() { Mesh("Ground", {Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10)}); }

  // An empty triangle list means one triangle over the first three corners. Parenting to the level
  // gives the object the path /Level/name that the messages quote.
  SceneObject* Mesh(const char* name, std::vector<Vec3> corners, std::vector<int> triangles = {}) {
    SceneObject* o = world.CreateObject(name, &level->transform());
    if (triangles.empty()) triangles = {0, 1, 2};
    o->AddComponent<engine::MeshCollider>()->SetMesh(std::move(corners), std::move(triangles));
    return o;
  }
  engine::BoxCollider* Box(const char* name, Vec3 size) {
    auto* box = world.CreateObject(name, &level->transform())->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  // The build has to run between the two capture calls. Callers compare the whole vector, so an
  // extra message fails a test just as a missing one does.
  std::vector<std::string> BuildLog() {
    testing::internal::CaptureStderr();
    surface->Build();
    return test::LogMessages(testing::internal::GetCapturedStderr());
  }
};

struct FaultCase {
  const char* name;
  std::function<void(NavBuildFixture&)> add;
  const char* message;
};

class GeometryAtFault : public NavBuildFixture, public ::testing::WithParamInterface<FaultCase> {};

// Each of these once overflowed Recast's grid and crashed the build; now the collider
// is left out, logged, and the rest of the level still walks.
TEST_P(GeometryAtFault, IsLeftOutAndTheRestBuilds) {
  GetParam().add(*this);
  EXPECT_EQ(BuildLog(), std::vector<std::string>{GetParam().message});
  EXPECT_GT(surface->polygonCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeometryAtFault,
    ::testing::Values(
        FaultCase{"VertexBeyondTheWorld",
                  [](NavBuildFixture& f) {
                    // 3e38 is still a finite float, so a test for infinity alone would let it
                    // through; the range check has to catch it.
                    f.Mesh("Bad", {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(3e38f, 0, 0)});
                  },
                  "error: navigation mesh of /Level leaves out /Level/Bad: MeshCollider.vertices: "
                  "vertex 2: x = 3e+38 is outside -100000 .. 100000 m"},
        FaultCase{"InfiniteBox", [](NavBuildFixture& f) { f.Box("Bad", Vec3(INFINITY, 1, 1)); },
                  "error: navigation mesh of /Level leaves out /Level/Bad: BoxCollider.size: x = "
                  "inf is outside 0 .. 200000 m"},
        FaultCase{
            "NanScale",
            [](NavBuildFixture& f) { f.Box("Bad", Vec3(1))->transform().SetLocalScale(Vec3(NAN)); },
            "error: navigation mesh of /Level leaves out /Level/Bad: BoxCollider: a corner "
            "of its box in the world: x = nan is not a number"},
        FaultCase{"FarAway",
                  [](NavBuildFixture& f) {
                    // The cube's size is in range and only its place is not, so the check has to
                    // look at corners in the world.
                    f.Box("Bad", Vec3(1))->transform().SetPosition(Vec3(0, 0, 150000));
                  },
                  "error: navigation mesh of /Level leaves out /Level/Bad: BoxCollider: a corner "
                  "of its box in the world: z = 150000 is outside -100000 .. 100000 m"},
        FaultCase{"IndexPastTheVertices",
                  [](NavBuildFixture& f) {
                    // Three vertices allow indices 0 to 2. The message gives the position in the
                    // list, then the value there in brackets.
                    f.Mesh("Bad", {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, {0, 1, 3});
                  },
                  "error: navigation mesh of /Level leaves out /Level/Bad: "
                  "MeshCollider.triangles: index 2 (3) names no vertex of 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// 10000 m in 0.25 m cells is 40000 a side, within the 65535 limit, but 1.6 billion cells in all
// against a cap of 4194304. The cap's 192 MiB works out at 48 bytes a cell, hence the 71.5 GiB.
TEST_F(NavBuildFixture, AGridPastItsCapIsRefusedBeforeRecastAllocates) {
  Box("Rock", Vec3(10000));
  EXPECT_EQ(BuildLog(),
            std::vector<std::string>{
                "error: navigation mesh of /Level not built: the grid would be 40000 x 40000 "
                "cells of 0.25 m, about 71.5 GiB; a build takes at most 4194304 cells "
                "(192 MiB) and 65535 a side: use larger cells or a smaller level"});
  EXPECT_EQ(surface->polygonCount(), 0);
}

struct SettingsCase {
  const char* name;
  std::function<void(engine::NavMeshSettings&)> set;
  const char* fault;
};

class SettingsOutOfRange : public NavBuildFixture,
                           public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsOutOfRange, BuildNothingAndSayWhich) {
  // This writes straight into the surface without loading a template, so the build itself has to
  // check the settings.
  GetParam().set(surface->settings);
  EXPECT_EQ(BuildLog(), std::vector<std::string>{"error: navigation mesh of /Level not built: "
                                                 "settings." +
                                                 std::string(GetParam().fault)});
  EXPECT_EQ(surface->polygonCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOutOfRange,
    ::testing::Values(SettingsCase{"NoCellSize", [](auto& s) { s.cellSize = 0; },
                                   "cellSize: 0 is outside 0.01 .. 100 m"},
                      SettingsCase{"NanCellHeight", [](auto& s) { s.cellHeight = NAN; },
                                   "cellHeight: nan is not a number"},
                      SettingsCase{"NegativeRadius", [](auto& s) { s.agentRadius = -1; },
                                   "agentRadius: -1 is outside 0 .. 200000 m"},
                      SettingsCase{"TallerThanTheWorld", [](auto& s) { s.agentHeight = 1e9f; },
                                   "agentHeight: 1e+09 is outside 0.01 .. 200000 m"},
                      SettingsCase{"SteeperThanAWall", [](auto& s) { s.agentMaxSlope = 120; },
                                   "agentMaxSlope: 120 is outside 0 .. 90 degrees"},
                      SettingsCase{"RegionsPastIntRange", [](auto& s) { s.regionMinSize = 100000; },
                                   "regionMinSize: 100000 is outside 0 .. 10000 cells"},
                      SettingsCase{"NanDetail", [](auto& s) { s.detailSampleDistance = NAN; },
                                   "detailSampleDistance: nan is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Geometry narrower than a cell leaves a grid with no cells, which Recast cannot take.
TEST_F(NavBuildFixture, GeometryNarrowerThanACellHasNothingToWalk) {
  // Child 0 is the ground from the constructor; left enabled, it would give the grid its 20 m of
  // width.
  level->transform().GetChild(0)->gameObject().GetComponent<engine::MeshCollider>()->SetEnabled(
      false);
  // All three corners have x = 0, so the sheet stands upright with no extent along x.
  Mesh("Sheet", {Vec3(0, 0, -1), Vec3(0, 1, 1), Vec3(0, 0, 1)});
  EXPECT_EQ(BuildLog(), std::vector<std::string>{"warning: navigation mesh of /Level not built: "
                                                 "nothing is walkable: the level is narrower "
                                                 "than a cell"});
}

// The cell cap is 4194304. 500 m square gives 2000 x 2000 = 4000000 cells, just under it; 600 m
// gives 2400 x 2400 = 5760000; 10000 x 80 m gives 40000 x 320 = 12800000. The last case has only
// 80000 x 4 = 320000 and is refused for its side.
TEST(NavGridTest, TakesALevelOfAFewHundredMetresAndRefusesTenKilometres) {
  const engine::NavMeshSettings settings;  // 0.25 m cells
  struct {
    Vec3 size;
    bool refused;
  } cases[] = {{Vec3(500, 50, 500), false},
               {Vec3(600, 50, 600), true},
               {Vec3(10000, 2, 80), true},
               {Vec3(20000, 1, 1), true}};  // few cells, but a side past 16 bits
  for (const auto& c : cases) {
    const engine::NavGrid grid = engine::SizeNavGrid({Vec3(0), c.size}, settings);
    EXPECT_EQ(!engine::NavGridFault(grid).empty(), c.refused) << c.size.x << " m";
  }
  // The grid's height counts cells along z, not upwards: the 50 m of y plays no part in it.
  const engine::NavGrid level = engine::SizeNavGrid({Vec3(0), Vec3(500, 50, 500)}, settings);
  EXPECT_EQ(level.width, 2000);
  EXPECT_EQ(level.height, 2000);
}

TEST(NavSettingsContentTest, ASettingOutOfRangeIsAContentErrorAtTheSurface) {
  engine::World world;
  try {
    test::InstantiateInline(R"({"name": "Level", "components": [
        {"type": "NavMeshSurface", "fields": {"settings": {"agentRadius": 0.4, "cellSize": 0}}}]})");
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.objectPath(), "/Level");
    EXPECT_EQ(e.field(), "NavMeshSurface.settings");
    // The NoCellSize case expects the same words from a build, so a changed limit has to be edited
    // in both.
    EXPECT_EQ(e.problem(), "cellSize: 0 is outside 0.01 .. 100 m");
  }
}

}  // namespace
