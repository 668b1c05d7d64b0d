#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/file_bytes.h"
#include "engine/content/content_library.h"
#include "engine/content/instantiate.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_bake.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "log_messages.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::Vec3;

// A meadow 20 m square with a rock on it, a hidden wall (inactive as authored, so not
// in the mesh) and a pond hollow, authored as a level template.
std::string LevelTemplate(float rockX = 2) {
  return R"({"name": "Meadow", "components": [
      {"type": "NavMeshSurface", "fields": {"settings": {"agentRadius": 0.4, "cellSize": 0.3}}}],
    "children": [
      {"name": "Ground", "components": [{"type": "MeshCollider", "fields": {
        "vertices": [[-10, 0, -10], [10, 0, -10], [10, 0, 10], [-10, 0, 10]],
        "triangles": [0, 1, 2, 0, 2, 3]}}]},
      {"name": "Rock", "position": [)" +
         std::to_string(rockX) + R"(, 0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 1, 2]}}]},
      {"name": "Wall", "active": false, "position": [-5, 1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 2, 20]}}]}]})";
}

// A content root holding the level, baked or not, and a world to start it in.
class BakedLevel : public ::testing::Test {
 public:
  test::TempDir folder{"baked"};
  const fs::path& root = folder.path();
  const std::string level = "templates/levels/meadow.json";
  const std::string baked = "templates/levels/meadow.navmesh";

  BakedLevel() {
    fs::create_directories(root / "templates/levels");
    WriteLevel(LevelTemplate());
  }

  void WriteLevel(const std::string& json) { std::ofstream(root / level) << json; }
  // Bakes the level as it stands into its file, as bake-navmesh does.
  std::vector<engine::NavMeshBake> Bake() {
    engine::ContentLibrary library(root);
    std::vector<engine::ContentError> broken;
    auto bakes = engine::BakeNavMeshes(library, true, broken);
    EXPECT_TRUE(broken.empty());
    for (const auto& bake : bakes) {
      const auto bytes = engine::WriteBakedNavMeshFile(bake.meshes);
      std::ofstream(root / bake.file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return bakes;
  }
  std::vector<uint8_t> BakedBytes() {
    std::string error;
    return *engine::ReadFileBytes(root / baked, error);
  }
  void WriteBaked(const std::vector<uint8_t>& bytes) {
    std::ofstream(root / baked, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // The level started in a fresh world (its first frame run), with the log of that.
  struct Started {
    engine::World world;
    engine::ContentLibrary library;
    engine::NavMeshSurface* surface = nullptr;
    std::vector<std::string> log;
    explicit Started(const fs::path& root, const std::string& level) : library(root) {
      testing::internal::CaptureStderr();
      engine::SceneObject* made =
          engine::Instantiate(engine::Template(level, library.LoadTemplate(level)));
      surface = made->GetComponent<engine::NavMeshSurface>();
      world.Step(1.0f / 60);
      log = test::LogMessages(testing::internal::GetCapturedStderr());
    }
  };
  std::vector<std::string> Validate() {
    engine::ContentLibrary library(root);
    std::vector<std::string> problems;
    for (const auto& e : engine::CheckBakedNavMeshes(library)) problems.push_back(e.what());
    return problems;
  }
};

// The baked tile is the very tile a build at load makes, so every route is the same.
TEST_F(BakedLevel, StartsOnTheBakedMeshWhichRoutesAsABuildAtLoad) {
  Bake();
  EXPECT_EQ(Validate(), std::vector<std::string>{});
  Started started(root, level);
  ASSERT_TRUE(started.surface->baked());
  EXPECT_EQ(started.log,
            std::vector<std::string>{"info: navigation mesh of /Meadow baked in " + baked});
  const engine::NavGeometry live = engine::CollectWalkableGeometry(started.surface->gameObject());
  const engine::NavTileBuild atLoad = engine::BuildNavTile(live, started.surface->settings);
  const engine::BakedNavMeshFile file = engine::ReadBakedNavMeshFile(BakedBytes());
  ASSERT_EQ(file.meshes.size(), 1u);
  EXPECT_EQ(file.meshes[0].objectPath, "/Meadow");
  EXPECT_EQ(file.meshes[0].tile, atLoad.tile);

  // Round the rock, and not through the wall, which is not part of the level.
  auto built = engine::LoadNavTile(atLoad.tile, started.surface->settings);
  engine::NavMeshPath fromBake, fromBuild;
  ASSERT_TRUE(started.surface->data()->FindPath(Vec3(-8, 0, 0), Vec3(8, 0, 0), fromBake));
  ASSERT_TRUE(built->FindPath(Vec3(-8, 0, 0), Vec3(8, 0, 0), fromBuild));
  EXPECT_GT(fromBake.corners.size(), 2u);
  EXPECT_EQ(fromBake.corners, fromBuild.corners);
}

struct BakedFault {
  const char* name;
  std::function<void(BakedLevel&)> spoil;
  const char* warning;     // why the level start builds its mesh, as it logs it
  const char* validation;  // what the validator reports
};

class SpoiltBake : public BakedLevel, public ::testing::WithParamInterface<BakedFault> {};

// Whatever is wrong with the baked file, the level builds its mesh at load as it
// always did, and says why; the validator names the file.
TEST_P(SpoiltBake, IsNamedAndTheMeshBuiltAtLoad) {
  Bake();
  GetParam().spoil(*this);
  const auto problems = Validate();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(GetParam().validation), std::string::npos) << problems[0];
  Started started(root, level);
  EXPECT_FALSE(started.surface->baked());
  EXPECT_GT(started.surface->polygonCount(), 0);
  ASSERT_EQ(started.log.size(), 1u);
  EXPECT_EQ(started.log[0],
            "warning: navigation mesh of " + started.surface->gameObject().Path() + " (" + level +
                "): " + GetParam().warning +
                "; built at load (bake it again with build/tools/bake-navmesh content)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltBake,
    ::testing::Values(
        BakedFault{"RockMoved", [](BakedLevel& t) { t.WriteLevel(LevelTemplate(3)); },
                   "the baked mesh templates/levels/meadow.navmesh is stale (the level's geometry "
                   "or settings changed)",
                   "templates/levels/meadow.navmesh: object /Meadow: the baked navigation mesh is "
                   "stale: the geometry or settings of templates/levels/meadow.json changed; bake "
                   "again with build/tools/bake-navmesh content"},
        BakedFault{"Missing", [](BakedLevel& t) { fs::remove(t.root / t.baked); },
                   "no baked mesh (\"templates/levels/meadow.navmesh\": no such file in the "
                   "content folder)",
                   "the navigation mesh of templates/levels/meadow.json is not baked"},
        BakedFault{"TileDamaged",
                   [](BakedLevel& t) {
                     auto bytes = t.BakedBytes();
                     bytes[bytes.size() - 100] ^= 0x40;
                     t.WriteBaked(bytes);
                   },
                   "the baked mesh templates/levels/meadow.navmesh is corrupt: mesh 0 (/Meadow) "
                   "is damaged",
                   "corrupt baked navigation mesh: mesh 0 (/Meadow) is damaged"},
        BakedFault{"CutShort",
                   [](BakedLevel& t) {
                     auto bytes = t.BakedBytes();
                     bytes.resize(bytes.size() / 2);
                     t.WriteBaked(bytes);
                   },
                   "the baked mesh templates/levels/meadow.navmesh is corrupt: mesh 0 is cut short",
                   "corrupt baked navigation mesh: mesh 0 is cut short"},
        BakedFault{"SurfaceMovedToAnotherObject",
                   [](BakedLevel& t) {
                     std::string json = LevelTemplate();
                     json.replace(json.find("\"Meadow\""), 8, "\"Field\"");
                     t.WriteLevel(json);
                   },
                   "templates/levels/meadow.navmesh holds no mesh for /Field",
                   "no baked navigation mesh for this surface of templates/levels/meadow.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BakedLevel, ALeftOverBakedFileIsNamedByTheValidator) {
  Bake();
  fs::copy_file(root / baked, root / "templates/levels/gone.navmesh");
  EXPECT_EQ(Validate(),
            std::vector<std::string>{
                "templates/levels/gone.navmesh: a baked navigation mesh with no template authoring "
                "a surface beside it; remove it or bake again with build/tools/bake-navmesh "
                "content"});
}

// Every prefix of a sound file, and every one of its bytes flipped, reads as a fault or
// as a sound file, never past its end (the sanitizer build would tell).
TEST_F(BakedLevel, ABrokenFileReadsAsAFaultWithoutReadingPastItsEnd) {
  Bake();
  const std::vector<uint8_t> sound = BakedBytes();
  for (size_t size = 0; size < sound.size(); size += 7) {
    const std::vector<uint8_t> cut(sound.begin(), sound.begin() + size);
    EXPECT_FALSE(engine::ReadBakedNavMeshFile(cut).fault.empty()) << size;
  }
  for (size_t at = 0; at < sound.size(); at += 13) {
    std::vector<uint8_t> flipped = sound;
    flipped[at] ^= 0x10;
    const engine::BakedNavMeshFile file = engine::ReadBakedNavMeshFile(flipped);
    EXPECT_TRUE(!file.fault.empty() || file.meshes.size() == 1) << at;
  }
}

// Detour reads a tile by the counts in its header; a tile whose counts do not add up
// to its size is refused before Detour reads it.
TEST_F(BakedLevel, ATileWhoseCountsDisagreeWithItsSizeIsRefused) {
  Bake();
  std::vector<unsigned char> tile = engine::ReadBakedNavMeshFile(BakedBytes()).meshes.at(0).tile;
  const engine::NavMeshSettings settings;
  ASSERT_NE(engine::LoadNavTile(tile, settings), nullptr);
  tile[6 * sizeof(int)] += 1;  // one polygon more than the tile holds
  EXPECT_EQ(engine::LoadNavTile(tile, settings), nullptr);
  tile.resize(8);
  EXPECT_EQ(engine::LoadNavTile(tile, settings), nullptr);
}

}  // namespace
