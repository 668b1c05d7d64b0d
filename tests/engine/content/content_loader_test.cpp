/*
 * Writes small content folders as JSON, loads them, and checks either the objects that come out or
 * the ContentError that stops the load. A test writes its files through ContentFixture first and
 * then builds a Loaded, whose constructor does the whole load, so a fault in the files surfaces as
 * an exception from that constructor. Broken scenes are a table of cases, matched on the file
 * blamed and a piece of the message. The last tests call ContentLibrary directly, for assets with
 * bad values and for paths that must stay inside the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/content_error.h"
#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/instantiate.h"
#include "engine/content/object_data.h"
#include "engine/content/validate.h"
#include "engine/scene/world.h"
#include "recorder.h"
#include "tests/support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using engine::ContentError;
using test::Recorder;

// A content root in a fresh temporary folder, written from inline files.
struct ContentFixture : ::testing::Test {
  test::TempDir folder{"content"};
  // A folder of its own inside, so a test may put files beside the root.
  const fs::path root = folder / "content";
  // The root is a subfolder of the temporary one, so it has to be created before a library is
  // opened on it.
  ContentFixture() { fs::create_directories(root); }
  // Creates the folders on the way and replaces a file that is already there. Some broken cases
  // rely on that to swap the build list that Scene() wrote.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  // `objects` is the complete JSON array, brackets included. It follows `{"objects": ` on the
  // first line, so the 12 characters before it count in the columns that error messages give.
  void Scene(const std::string& objects) {
    Write("scenes/build.json", R"({"scenes": ["scenes/main.json"]})");
    Write("scenes/main.json", "{\"objects\": " + objects + "}");
  }
};

// A world with scene 0 of the content folder loaded into it. The source is built from `library`
// and so is declared after it. It is given no checks, so an unset required field would not stop
// this load.
struct Loaded {
  engine::World world;
  engine::ContentLibrary library;
  engine::ContentSceneSource source{library};
  explicit Loaded(const fs::path& root) : library(root) {
    world.sceneManager().SetSource(&source);
    // The load is finished when this returns, so tests can look objects up at once. A ContentError
    // leaves through the constructor, and the caller then has no Loaded at all.
    world.sceneManager().LoadNow(0);
  }
  // Compares the full path from the scene root and finds inactive objects too. Returns null when
  // no object has the path.
  engine::SceneObject* At(const std::string& path) {
    for (auto* o : world.AllObjects())
      if (o->Path() == path) return o;
    return nullptr;
  }
};

TEST_F(ContentFixture, BuildsObjectsFieldsReferencesAndTemplateInstances) {
  // "/Pair/Inner" is written from the template's own root, as the template can't know where it
  // will be placed.
  Write("templates/pair.json", R"({"name": "Pair", "components": [
      {"type": "Recorder", "fields": {"buddy": "/Pair/Inner", "number": 7}}],
    "children": [{"name": "Inner", "active": false, "position": [0, 1, 0]}]})");
  // A refers to objects under B, which comes later in the file, so references can't be resolved
  // while the objects are still being read in order. The instance under B puts the template's
  // Inner at /B/Pair/Inner.
  Scene(R"([
    {"name": "A", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Recorder", "fields": {
        "number": 3, "speed": 2.5, "label": "hi", "buddy": "/B/Pair/Inner", "peer": "/B/Pair"}}]},
    {"name": "B", "children": [{"template": "templates/pair.json", "position": [5, 0, 0]}]}
  ])");
  // The journal is shared by the whole process and may hold entries of earlier tests.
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
  // `peer` refers to a component, yet the file names only the object: the Recorder on it is found
  // from the field's type.
  EXPECT_EQ(r->peer.get(), loaded.At("/B/Pair")->GetComponent<Recorder>());
  // A quarter turn about y brings the forward axis onto +x.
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
  // The position given is the one in the world, and it takes the place of the template's own.
  engine::SceneObject* copy = engine::Instantiate(pair, engine::Vec3(9, 9, 9), engine::Identity());
  EXPECT_EQ(copy->transform().position(), engine::Vec3(9, 9, 9));
  // Each instance refers to its own child, not to the Inner of the instance under B.
  EXPECT_EQ(copy->GetComponent<Recorder>()->buddy.get(),
            &copy->transform().GetChild(0)->gameObject());
  // Given only a parent, the copy keeps the template's local placement, here zero, so it sits at
  // A's origin although A is moved and turned.
  engine::SceneObject* child = engine::Instantiate(pair, &a->transform());
  EXPECT_EQ(child->transform().localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(child->transform().parent(), &a->transform());
}

// A "scene:" reference is looked up from the scene's root, not the template's. The template is
// instantiated once the scene is loaded, so /Hud/Health is there to be found.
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
  EXPECT_TRUE(engine::ValidateContent(loaded.library, engine::ContentChecks{}).empty());
}

// `levels` objects named A, each a child of the one before.
std::string NestedChildren(int levels) {
  // NestedChildren(2) gives A holding A, and the inner one has an empty children list. Each level
  // opens an object and a list, two levels of JSON nesting. So 33 objects in a scene reach JSON
  // depth 68, within the limit of 128, and it is the limit of 32 objects that stops them.
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": "A", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

// NestedLists(2) gives "[[]]". In ListsNestedTooDeep, 83 characters and six open brackets or
// braces come before the first list. The 123rd list is then the first at depth 129, and it stands
// at column 83 + 123 = 206, the column the message must name.
std::string NestedLists(int levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// `fields` is a whole JSON value, braces included. The object is /A, at the root of the scene.
std::string WithRecorder(const std::string& fields) {
  return R"([{"name": "A", "components": [{"type": "Recorder", "fields": )" + fields + "}]}]";
}

// One fault and the error it must raise. `expectInMessage` need only occur somewhere in the
// message, so a case can pin the object and field or just the problem.
struct BrokenCase {
  std::string name;
  std::string objects;
  std::string expectFile;
  std::string expectInMessage;
  // One more file, written after the scene (so it may replace the build list).
  std::string extraPath = "", extraText = "";
};

class BrokenContent : public ContentFixture, public ::testing::WithParamInterface<BrokenCase> {};

// The load has to throw a ContentError. Loading without an error fails the test, and so does an
// exception of another type.
TEST_P(BrokenContent, IsReportedWithFileObjectAndField) {
  // Only TemplateInsideItself places this template. In the other cases its presence must make no
  // difference.
  Write("templates/loop.json",
        R"({"name": "Loop", "children": [{"template": "templates/loop.json"}]})");
  Scene(GetParam().objects);
  if (!GetParam().extraPath.empty()) Write(GetParam().extraPath, GetParam().extraText);
  try {
    Loaded loaded(root);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), GetParam().expectFile);
    EXPECT_NE(std::string(e.what()).find(GetParam().expectInMessage), std::string::npos)
        << e.what();
  }
}

// The values sit just past a limit where there is one. 4294967297 is 2^32 + 1, which would wrap to
// 1 if cut to 32 bits. The build list has one scene, so index 1 is the first outside it. The tall
// template's 32 levels are allowed on their own, but its root takes B's place at level 2, so the
// lowest would be level 33. Errors name the file that holds the fault: a missing template is
// blamed on the scene that names it, a template inside itself on the template.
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
        BrokenCase{"WrongValueType", WithRecorder(R"({"number": "x"})"), "scenes/main.json",
                   "field Recorder.number: expected a whole number"},
        BrokenCase{"FieldsAList", R"([{"name": "A", "components": [{"type": "Recorder",
                       "fields": []}]}])",
                   "scenes/main.json", "object /A: field fields: \"fields\" must be a JSON object"},
        BrokenCase{"DanglingReference", WithRecorder(R"({"buddy": "/Gone"})"), "scenes/main.json",
                   "field Recorder.buddy: dangling reference: no object at /Gone"},
        BrokenCase{
            "ReferenceToWrongComponent",
            R"([{"name": "A", "components": [{"type": "Recorder", "fields": {"peer": "/B"}}]},
                       {"name": "B"}])",
            "scenes/main.json", "/B has no Recorder"},
        BrokenCase{"ReferenceWithAnEmptyType", WithRecorder(R"({"peer": "/A#"})"),
                   "scenes/main.json",
                   "object /A: field Recorder.peer: the reference /A# names no component type"},
        BrokenCase{"ObjectReferenceThroughAnAbsentComponent",
                   WithRecorder(R"({"buddy": "/A#NoSuchType"})"), "scenes/main.json",
                   "object /A: field Recorder.buddy: dangling reference: /A#NoSuchType has no "
                   "NoSuchType"},
        BrokenCase{"SceneReferenceInAScene", WithRecorder(R"({"buddy": "scene:/A"})"),
                   "scenes/main.json",
                   "object /A: field Recorder.buddy: \"scene:/A\": \"scene:\" references are only "
                   "for templates"},
        BrokenCase{"BindingComponentNotAName",
                   R"([{"name": "A", "components": [{"type": "Button", "fields": {"onClick": [
                       {"target": "/A", "op": "SetEnabled", "component": {"a": 1}}]}}]}])",
                   "scenes/main.json",
                   "object /A: field Button.onClick: a binding's \"component\" is a type name"},
        BrokenCase{"UnknownObjectKey", R"([{"name": "A", "colour": 1}])", "scenes/main.json",
                   "field colour: unknown object key"},
        BrokenCase{"NumberPastADouble",
                   "[{\"name\": \"A\", \"components\": [{\"type\": \"Recorder\",\n"
                   "  \"fields\": {\"speed\": 1e309}}]}]",
                   "scenes/main.json",
                   "a number beyond the range of a double at line 2, column 23, in "
                   "objects/0/components/0/fields/speed"},
        BrokenCase{"IntegerPastItsType", WithRecorder(R"({"number": 4294967297})"),
                   "scenes/main.json",
                   "field Recorder.number: expected a whole number from -2147483648 to "
                   "2147483647, got 4294967297"},
        BrokenCase{"ListsNestedTooDeep", WithRecorder("{\"label\": " + NestedLists(100000) + "}"),
                   "scenes/main.json", "nested deeper than 128 levels at line 1, column 206"},
        BrokenCase{"ChildrenNestedTooDeepForJson", "[" + NestedChildren(100000) + "]",
                   "scenes/main.json", "nested deeper than 128 levels at line 1"},
        BrokenCase{"ChildrenPastTheObjectLimit", "[" + NestedChildren(33) + "]", "scenes/main.json",
                   "object /A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A/A: "
                   "objects nest deeper than 32 levels"},
        BrokenCase{
            "TemplatePastTheObjectLimit",
            R"([{"name": "A", "children": [{"name": "B", "template": "templates/tall.json"}]}])",
            "scenes/main.json", "object /A/B: field template: objects nest deeper than 32 levels",
            "templates/tall.json", NestedChildren(32)},
        BrokenCase{"SceneIndexPastTheBuildList", WithRecorder(R"({"scene": 1})"),
                   "scenes/main.json",
                   "object /A: field Recorder.scene: no scene with build index 1 in the build "
                   "list (0 to 0)"},
        BrokenCase{"NegativeSceneIndex", WithRecorder(R"({"scene": -1})"), "scenes/main.json",
                   "field Recorder.scene: no scene with build index -1"},
        BrokenCase{"UnknownBuildListKey", "[]", "scenes/build.json",
                   "field scene: unknown key (expected scenes)", "scenes/build.json",
                   R"({"scenes": ["scenes/main.json"], "scene": 0})"},
        BrokenCase{"EmptyBuildList", "[]", "scenes/build.json", "field scenes: the list is empty",
                   "scenes/build.json", R"({"scenes": []})"},
        BrokenCase{"MissingSceneFile", "[]", "scenes/build.json",
                   "field scenes: item 1: \"scenes/none.json\": no such file", "scenes/build.json",
                   R"({"scenes": ["scenes/main.json", "scenes/none.json"]})"},
        BrokenCase{"MissingTemplate", R"([{"name": "A", "template": "templates/none.json"}])",
                   "scenes/main.json",
                   "object /A: field template: \"templates/none.json\": no such file"},
        BrokenCase{"MissingAssetOfAField", WithRecorder(R"({"label": "assets/none.json"})"),
                   "scenes/main.json",
                   "object /A: field Recorder.label: \"assets/none.json\": no such file in the "
                   "content folder"},
        BrokenCase{"AbsoluteTemplatePath", R"([{"template": "/etc/passwd"}])", "scenes/main.json",
                   "field template: \"/etc/passwd\": an absolute path"},
        BrokenCase{"TemplatePathClimbingOut", R"([{"template": "../../../../etc/passwd"}])",
                   "scenes/main.json", "field template: \"../../../../etc/passwd\": a \"..\" step"},
        BrokenCase{"TemplateInsideItself", R"([{"template": "templates/loop.json"}])",
                   "templates/loop.json", "contains itself"}),
    [](const auto& info) { return info.param.name; });

// Each template placing the next: the reading stops at the object limit, before the
// chain's height is known.
TEST_F(ContentFixture, TemplatesPlacedInsideEachOtherStopAtTheObjectLimit) {
  // Each file holds just two levels, so neither the JSON depth nor a single file's height can trip
  // a limit. The levels add up across files: t0 is level 1, t31 is level 32, and t32 is one too
  // many.
  const int chain = 1000;
  for (int i = 0; i < chain; ++i)
    Write("templates/t" + std::to_string(i) + ".json",
          "{\"name\": \"T\", \"children\": [{\"template\": \"templates/t" + std::to_string(i + 1) +
              ".json\"}]}");
  // The chain ends in a file that exists and has no children, so the depth is the only fault in
  // it.
  Write("templates/t" + std::to_string(chain) + ".json", R"({"name": "Last"})");
  Scene(R"([{"template": "templates/t0.json"}])");
  try {
    Loaded loaded(root);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("deeper than 32 levels"), std::string::npos) << e.what();
  }
}

// Assets that break their own rules, read alone.
TEST_F(ContentFixture, AssetsAreCheckedOnceTheirFieldsAreRead) {
  // 1e39 is a valid double but beyond the largest float, about 3.4e38, so it is the field's type
  // that refuses it. With one level in the list, 0 is the last valid startLevel and 1 the first
  // bad one.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"type": "AppSettings", "fields": []})",
       "field fields: \"fields\" must be a JSON object"},
      {R"({"type": "AppSettings", "fields": {"screenSize": [1e39, 720]}})",
       "field screenSize: item 0: expected a number within the range of a float"},
      {R"({"type": "QualityLevels", "fields": {}})",
       "field levels: the list needs at least one level"},
      {R"({"type": "QualityLevels", "fields": {"levels": [{}], "startLevel": 1}})",
       "field startLevel: expected -1 (the last level) or a level from 0 to 0, got 1"},
  };
  for (const auto& c : cases) {
    Write("assets/a.json", c.text);
    // The cases share one path, so each opens its own library and can't be served what an earlier
    // one read.
    engine::ContentLibrary library(root);
    try {
      library.LoadAsset("assets/a.json");
      // Unlike FAIL(), this doesn't leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "assets/a.json");
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // A refused asset is not kept half read.
    EXPECT_THROW(library.LoadAsset("assets/a.json"), ContentError);
  }
}

// Links are followed before the check, so neither a link to a file nor one to a folder
// outside the root leads out of it; a link that stays inside is fine.
TEST_F(ContentFixture, ContentPathsResolveInsideTheRootOnly) {
  // Beside the root rather than in it: the files are real and readable, so only the path rule can
  // refuse them.
  const fs::path outside = folder / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "t.json") << R"({"name": "Out"})";
  Write("templates/in.json", R"({"name": "In"})");
  // A link to a folder puts the step out of the root in the middle of the path, where a check of
  // the last part alone would miss it.
  fs::create_directory_symlink(outside, root / "templates/away");
  fs::create_symlink(outside / "t.json", root / "templates/out.json");
  // The target is inside the root, so being a link is no reason for refusal.
  fs::create_symlink(root / "templates/in.json", root / "templates/alias.json");
  engine::ContentLibrary library(root);
  EXPECT_EQ(library.LoadTemplate("templates/alias.json")->root.name, "In");
  // "templates/../templates/in.json" would end at a file inside the root and is refused all the
  // same: a ".." step is not allowed wherever it leads. "templates" exists but is a folder.
  const struct {
    const char* path;
    const char* problem;
  } cases[] = {
      {"templates/out.json", "the path leads outside the content folder"},
      {"templates/away/t.json", "the path leads outside the content folder"},
      {"templates/../templates/in.json", "a \"..\" step"},
      {"templates", "not a file"},
      {"", "an empty path"},
  };
  for (const auto& c : cases) {
    try {
      library.LoadTemplate(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const engine::BadContentPath& e) {
      // The error repeats the path as it was asked for, not the place a link leads to.
      EXPECT_EQ(e.file(), c.path);
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
