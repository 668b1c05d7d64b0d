// The authoring checks' walk over a scene and what it reaches, the required-field
// check, and the scene load that refuses a scene with a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/object_data.h"
#include "engine/content/required_fields_check.h"
#include "engine/content/validate.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/template.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/world.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::ContentError;

// A struct held by value inside Needy. It has no object or file of its own, so its unset field is
// named through the owner's field, as "needs.mark".
struct Needs {
  engine::Ref<engine::SceneObject> mark;
};

// An asset has no object path, so a fault here carries only the file and the field. Its one field
// is a template, which gives the walk a further step from an asset on to a template.
class NeedyRow : public engine::Asset {
 public:
  engine::Template level;
};

// A component with a required field of each kind, and fields the walk follows.
class Needy : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  std::vector<engine::Ref<engine::SceneObject>> list;
  Needs needs;
  // Neither this nor `row` is registered as required, so leaving them out is no fault. When set,
  // they lead the walk to other files.
  engine::Template spawn;
  engine::Ref<NeedyRow> row;
};

// Each fixture constructor calls this, but the static initialiser runs once per process, so the
// types are not registered twice.
void RegisterTypes() {
  static const bool registered = [] {
    engine::TypeBuilder<Needs>("Needs").Field("mark", &Needs::mark).Required();
    engine::TypeBuilder<NeedyRow>("NeedyRow").Field("level", &NeedyRow::level).Required();
    // Required() applies to the field named just before it. The order here is also the order in
    // which the tests expect the faults: target, list, needs.mark.
    engine::TypeBuilder<Needy>("Needy")
        .Field("target", &Needy::target)
        .Required()
        .Field("list", &Needy::list)
        .Required()
        .Field("needs", &Needy::needs)
        .Field("spawn", &Needy::spawn)
        .Field("row", &Needy::row);
    return true;
  }();
  (void)registered;
}

// The inside of a "fields" object with each required field set. It has no outer braces, so a test
// can append further fields after a comma.
constexpr const char* kSound = R"("target": "/A", "list": ["/A"], "needs": {"mark": "/A"})";

struct ChecksFixture : ::testing::Test {
  test::TempDir folder{"checks"};
  // Initialised from `folder`, which therefore has to stay declared above it.
  const fs::path& root = folder.path();
  engine::ContentChecks checks;

  ChecksFixture() {
    RegisterTypes();
    checks.Add(engine::CheckRequiredFields);
  }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything reads it. Writing a path again replaces the file.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  // One scene whose object /A carries a Needy with `fields`, plus `extra` objects.
  void Scene(const std::string& fields, const std::string& extra = "") {
    // The build list makes main.json scene 0, the index that Run() and the load test ask for.
    Write("scenes/build.json", R"({"scenes": ["scenes/main.json"]})");
    // `extra` lands inside the objects array right after A, so when it isn't empty it must begin
    // with a comma.
    Write("scenes/main.json", R"({"objects": [{"name": "A", "components": [
        {"type": "Needy", "fields": {)" +
                                  fields + "}}]}" + extra + "]}");
  }
  // Runs the checks on the scene's data alone, with no world and no objects made. The library is
  // new on each call, so it reads the files as they stand now.
  std::vector<ContentError> Run() {
    engine::ContentLibrary library(root);
    engine::ContentSceneSource source(library);
    auto prepared = source.Prepare(0, [](float) {});
    // An unchecked downcast: it holds only while ContentSceneSource prepares a SceneData.
    auto& scene = static_cast<engine::SceneData&>(*prepared);
    // These point into `scene.roots`, so `prepared` has to live until the checks have run.
    std::vector<const engine::ObjectData*> roots;
    for (const auto& r : scene.roots) roots.push_back(&r);
    return checks.Run(roots, scene.file, library);
  }
};

// Flattens each fault to "file object field" for comparison. An empty object path leaves two
// spaces in a row, as in "assets/row.json  level".
std::vector<std::string> Where(const std::vector<ContentError>& faults) {
  std::vector<std::string> where;
  for (const auto& f : faults) where.push_back(f.file() + " " + f.objectPath() + " " + f.field());
  return where;
}

struct RequiredCase {
  const char* name;
  const char* fields;
  std::vector<std::string> faults;  // fields named, in declaration order
};

class RequiredFields : public ChecksFixture, public ::testing::WithParamInterface<RequiredCase> {};

// Whole lists are compared, so a surplus fault or a changed order fails as much as a missing one.
TEST_P(RequiredFields, AreFaultedWhenLeftUnset) {
  Scene(GetParam().fields);
  std::vector<std::string> expected;
  for (const auto& field : GetParam().faults) expected.push_back("scenes/main.json /A " + field);
  EXPECT_EQ(Where(Run()), expected);
}

// A null, an empty text and an empty list all count as unset. A list is faulted as a whole, once,
// whether it is empty or has a gap. "scene:/A" satisfies this check, although a full load refuses
// such a reference in a scene file.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredFields,
    ::testing::Values(
        RequiredCase{"AllSet", kSound, {}},
        RequiredCase{"AllLeftOut", "", {"target", "list", "needs.mark"}},
        RequiredCase{"NullAndEmptyText",
                     R"("target": null, "list": [""], "needs": {"mark": "/A"})",
                     {"target", "list"}},
        RequiredCase{
            "EmptyList", R"("target": "/A", "list": [], "needs": {"mark": "/A"})", {"list"}},
        RequiredCase{"ListWithAGap",
                     R"("target": "/A", "list": ["/A", null], "needs": {"mark": "/A"})",
                     {"list"}},
        RequiredCase{"StructWithoutItsField",
                     R"("target": "/A", "list": ["/A"], "needs": {})",
                     {"needs.mark"}},
        RequiredCase{"SceneReferenceCountsAsSet",
                     R"("target": "scene:/A", "list": ["/A"], "needs": {"mark": "/A"})",
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Templates placed in the scene or named by a field, and assets named by a reference,
// are checked in their own files, each once however often they are reached.
TEST_F(ChecksFixture, FollowsTemplatesAndAssetsOnceEach) {
  // The template leaves out only `target`, so it has exactly one fault to report.
  Write("templates/t.json", R"({"name": "T", "components": [{"type": "Needy", "fields": {
      "list": ["/T"], "needs": {"mark": "/T"}}}]})");
  Write("assets/row.json", R"({"type": "NeedyRow", "fields": {}})");
  // This row is sound itself, but its level is one more way to the template.
  Write("assets/row2.json", R"({"type": "NeedyRow", "fields": {"level": "templates/t.json"}})");
  Scene(std::string(kSound) + R"(, "spawn": "templates/t.json", "row": "assets/row.json")",
        R"(, {"template": "templates/t.json"}, {"template": "templates/t.json", "name": "T2"},
           {"name": "B", "components": [{"type": "Needy", "fields": {)" +
            std::string(kSound) + R"(, "row": "assets/row2.json"}}]})");
  // The template is reached four times, by the spawn field, two placed instances and row2's level,
  // yet its fault is listed once.
  EXPECT_EQ(Where(Run()),
            (std::vector<std::string>{"templates/t.json /T target", "assets/row.json  level"}));
}

// The game's load: the first fault stops it, with a count of the others.
TEST_F(ChecksFixture, ASceneLoadWithChecksRefusesAFaultyScene) {
  // Leaves three required fields unset: target, list and needs.mark. The error names the first and
  // says "and 2 more".
  Scene(R"("list": [])");
  engine::World world;
  engine::ContentLibrary library(root);
  // Passing the checks to the source makes them part of the load.
  engine::ContentSceneSource source(library, &checks);
  world.sceneManager().SetSource(&source);
  try {
    world.sceneManager().LoadNow(0);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "scenes/main.json");
    EXPECT_EQ(e.objectPath(), "/A");
    EXPECT_EQ(e.field(), "target");
    EXPECT_NE(e.problem().find("and 2 more"), std::string::npos) << e.what();
  }
  // The refused load must leave no objects behind in the world.
  EXPECT_TRUE(world.AllObjects().empty());
}

// The validator lists every fault, once, though the template is reached from the
// scene and also checked as a file of its own.
TEST_F(ChecksFixture, TheValidatorListsEachFaultOnce) {
  Write("templates/t.json", R"({"name": "T", "components": [{"type": "Needy", "fields": {
      "list": ["/T"], "needs": {"mark": "/T"}}}]})");
  Scene(R"("target": "/A", "list": [], "needs": {"mark": "/A"})",
        R"(, {"template": "templates/t.json"})");
  engine::ContentLibrary library(root);
  EXPECT_EQ(Where(engine::ValidateContent(library, checks)),
            (std::vector<std::string>{"scenes/main.json /A list", "templates/t.json /T target"}));
}

// The tree is built by hand, so the paths are filled in by hand too. A path has to start with a
// slash and the root's own name and match to its end, so "/R/" finds nothing. "#Camera" is dropped
// without a look at the components: B has none and is still found.
TEST(FindByPath, FollowsNamesFromTheFileRootAndIgnoresTheComponentPart) {
  engine::ObjectData root;
  root.name = "R";
  root.path = "/R";
  auto& a = root.children.emplace_back();
  a.name = "A";
  a.path = "/R/A";
  auto& b = a.children.emplace_back();
  b.name = "B";
  b.path = "/R/A/B";
  EXPECT_EQ(engine::FindByPath(root, "/R"), &root);
  EXPECT_EQ(engine::FindByPath(root, "/R/A/B#Camera"), &b);
  for (const char* missing : {"", "R/A", "/X/A", "/R/B", "/R/A/B/C", "scene:/R", "/R/"})
    EXPECT_EQ(engine::FindByPath(root, missing), nullptr) << missing;
}

}  // namespace
