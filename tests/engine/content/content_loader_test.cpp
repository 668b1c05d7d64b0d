#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/template.h"
#include "engine/content/validate.h"
#include "engine/scene/world.h"
#include "recorder.h"

namespace {
namespace fs = std::filesystem;
using engine::ContentError;
using test::Recorder;

// A content root in a fresh temporary folder, written from inline files.
struct ContentFixture : ::testing::Test {
  fs::path root =
      fs::temp_directory_path() / ("sr-content-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  void Scene(const std::string& objects) {
    Write("scenes/build.json", R"({"scenes": ["scenes/main.json"]})");
    Write("scenes/main.json", "{\"objects\": " + objects + "}");
  }
  ~ContentFixture() override { fs::remove_all(root); }
};

struct Loaded {
  engine::World world;
  engine::ContentLibrary library;
  engine::ContentSceneSource source{library};
  explicit Loaded(const fs::path& root) : library(root) {
    world.sceneManager().SetSource(&source);
    world.sceneManager().LoadNow(0);
  }
  engine::SceneObject* At(const std::string& path) {
    for (auto* o : world.AllObjects())
      if (o->Path() == path) return o;
    return nullptr;
  }
};

TEST_F(ContentFixture, BuildsObjectsFieldsReferencesAndTemplateInstances) {
  Write("templates/pair.json", R"({"name": "Pair", "components": [
      {"type": "Recorder", "fields": {"buddy": "/Pair/Inner", "number": 7}}],
    "children": [{"name": "Inner", "active": false, "position": [0, 1, 0]}]})");
  Scene(R"([
    {"name": "A", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Recorder", "fields": {
        "number": 3, "speed": 2.5, "label": "hi", "buddy": "/B/Pair/Inner", "peer": "/B/Pair"}}]},
    {"name": "B", "children": [{"template": "templates/pair.json", "position": [5, 0, 0]}]}
  ])");
  Recorder::Journal().clear();
  Loaded loaded(root);
  engine::SceneObject* a = loaded.At("/A");
  ASSERT_NE(a, nullptr);
  auto* r = a->GetComponent<Recorder>();
  EXPECT_EQ(a->tag(), "Player");
  EXPECT_EQ(r->number, 3);
  EXPECT_FLOAT_EQ(r->speed, 2.5f);
  EXPECT_EQ(r->label, "hi");
  EXPECT_EQ(r->buddy.get(), loaded.At("/B/Pair/Inner"));
  EXPECT_EQ(r->peer.get(), loaded.At("/B/Pair")->GetComponent<Recorder>());
  EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-5);
  // The template's own reference resolves inside its instance.
  auto* inner = loaded.At("/B/Pair")->GetComponent<Recorder>();
  EXPECT_EQ(inner->buddy.get(), loaded.At("/B/Pair/Inner"));
  EXPECT_EQ(inner->number, 7);
  EXPECT_FALSE(loaded.At("/B/Pair/Inner")->activeSelf());
  // Every field is set before any Awake runs.
  EXPECT_EQ(Recorder::Journal(),
            (std::vector<std::string>{"A.Awake", "A.OnEnable", "Pair.Awake", "Pair.OnEnable"}));

  engine::Template pair("templates/pair.json", loaded.library.LoadTemplate("templates/pair.json"));
  engine::SceneObject* copy = engine::Instantiate(pair, engine::Vec3(9, 9, 9), engine::Identity());
  EXPECT_EQ(copy->transform().position(), engine::Vec3(9, 9, 9));
  EXPECT_EQ(copy->GetComponent<Recorder>()->buddy.get(),
            &copy->transform().GetChild(0)->gameObject());
  engine::SceneObject* child = engine::Instantiate(pair, &a->transform());
  EXPECT_EQ(child->transform().localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(child->transform().parent(), &a->transform());
}

TEST_F(ContentFixture, TemplatesReachTheSceneTheyArePlacedIn) {
  Write("templates/rider.json", R"({"name": "Rider", "components": [
      {"type": "Recorder", "fields": {"buddy": "scene:/Hud/Health"}}]})");
  Scene(R"([{"name": "Hud", "children": [{"name": "Health"}]}])");
  Loaded loaded(root);
  engine::Template rider("templates/rider.json",
                         loaded.library.LoadTemplate("templates/rider.json"));
  engine::SceneObject* spawned = engine::Instantiate(rider);
  EXPECT_EQ(spawned->GetComponent<Recorder>()->buddy.get(), loaded.At("/Hud/Health"));
  // Checked on its own, the template's scene reference is left for the scene to fill.
  EXPECT_TRUE(engine::ValidateContent(loaded.library).empty());
}

struct BrokenCase {
  const char* name;
  const char* objects;
  const char* expectFile;
  const char* expectInMessage;
};

class BrokenContent : public ContentFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContent, IsReportedWithFileObjectAndField) {
  Write("templates/loop.json",
        R"({"name": "Loop", "children": [{"template": "templates/loop.json"}]})");
  Scene(GetParam().objects);
  try {
    Loaded loaded(root);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), GetParam().expectFile);
    EXPECT_NE(std::string(e.what()).find(GetParam().expectInMessage), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        BrokenCase{"BadJson", R"([{"name": "A",, }])", "scenes/main.json", "bad JSON at line 1"},
        BrokenCase{"UnknownType", R"([{"name": "A", "components": [{"type": "Nope"}]}])",
                   "scenes/main.json", "object /A: field type: unknown component type \"Nope\""},
        BrokenCase{"UnknownField",
                   R"([{"name": "A", "children": [{"name": "B", "components": [
                       {"type": "Recorder", "fields": {"nmber": 1}}]}]}])",
                   "scenes/main.json", "object /A/B: field Recorder.nmber: unknown field"},
        BrokenCase{
            "WrongValueType",
            R"([{"name": "A", "components": [{"type": "Recorder", "fields": {"number": "x"}}]}])",
            "scenes/main.json", "field Recorder.number: expected a whole number"},
        BrokenCase{
            "DanglingReference",
            R"([{"name": "A", "components": [{"type": "Recorder", "fields": {"buddy": "/Gone"}}]}])",
            "scenes/main.json", "field Recorder.buddy: dangling reference: no object at /Gone"},
        BrokenCase{
            "ReferenceToWrongComponent",
            R"([{"name": "A", "components": [{"type": "Recorder", "fields": {"peer": "/B"}}]},
                       {"name": "B"}])",
            "scenes/main.json", "/B has no Recorder"},
        BrokenCase{"UnknownObjectKey", R"([{"name": "A", "colour": 1}])", "scenes/main.json",
                   "field colour: unknown object key"},
        BrokenCase{"MissingTemplate", R"([{"name": "A", "template": "templates/none.json"}])",
                   "scenes/main.json",
                   "object /A: field template: \"templates/none.json\": no such file"},
        BrokenCase{"TemplateInsideItself", R"([{"template": "templates/loop.json"}])",
                   "templates/loop.json", "contains itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
