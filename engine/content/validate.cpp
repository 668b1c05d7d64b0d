/*
 * Loads the listed scenes, then the templates, then the assets, and gathers their content errors
 * in one Faults. Scenes and templates go through BuildAndCheck, which builds them in a scratch
 * scene of a shared World, links them and then runs the checks; assets are loaded and checked
 * without being built. A thrown content error ends the work on its own file, and the next one
 * still gets its turn.
 */
#include "engine/content/validate.h"

#include <set>

#include "engine/content/builder.h"
#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/object_data.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Every fault once: a template placed in several scenes is reached from each.
class Faults {
 public:
  template <class F>
  void Collect(F&& body) {
    try {
      body();
    } catch (const ContentError& e) {
      Add(e);
    }
  }
  void Add(const ContentError& e) {
    // Two errors are the same when their text is. The set drops repeats, while the vector keeps
    // the order in which they were first found.
    if (seen_.insert(e.what()).second) errors_.push_back(e);
  }
  void Add(const std::vector<ContentError>& errors) {
    for (const ContentError& e : errors) Add(e);
  }
  std::vector<ContentError> Take() { return std::move(errors_); }

 private:
  std::set<std::string> seen_;
  std::vector<ContentError> errors_;
};

// Builds roots inactive under a scratch scene and links them, so every reference is
// resolved as the game would, then throws the scene away again.
void BuildAndLink(World& world, const std::vector<const ObjectData*>& roots,
                  const std::string& file) {
  Scene& scratch = world.AddScene(1000, "validation");
  Builder builder(world);
  builder.SetSceneReferencesUnbound(true);
  for (const ObjectData* root : roots) builder.Add(*root, file, nullptr, &scratch);
  try {
    builder.Link();
  } catch (...) {
    // The world is used again for the next file, so the scratch scene has to go before the error
    // moves on.
    world.RemoveScene(&scratch);
    throw;
  }
  world.RemoveScene(&scratch);
}

void BuildAndCheck(World& world, const std::vector<const ObjectData*>& roots,
                   const std::string& file, ContentLibrary& library, const ContentChecks& checks,
                   Faults& faults) {
  BuildAndLink(world, roots, file);
  faults.Add(checks.Run(roots, file, library));
}

}  // namespace

std::vector<ContentError> ValidateContent(ContentLibrary& library, const ContentChecks& checks) {
  Faults faults;
  World world;
  ContentSceneSource source(library);  // no checks of its own: all faults are collected here
  // This outer Collect catches a content error from SceneCount itself; the inner one confines a
  // fault to its scene, so scene 1 is still checked when scene 0 fails.
  faults.Collect([&] {
    for (int i = 0; i < source.SceneCount(); ++i) {
      faults.Collect([&] {
        auto prepared = source.Prepare(i, [](float) {});
        auto& scene = static_cast<SceneData&>(*prepared);
        std::vector<const ObjectData*> roots;
        // These pointers reach into `prepared`, which has to live until BuildAndCheck returns.
        for (const ObjectData& root : scene.roots) roots.push_back(&root);
        BuildAndCheck(world, roots, scene.file, library, checks, faults);
      });
    }
  });
  for (const std::string& file : library.FilesUnder("templates", ".json"))
    faults.Collect([&] {
      auto data = library.LoadTemplate(file);
      BuildAndCheck(world, {&data->root}, file, library, checks, faults);
    });
  for (const std::string& file : library.FilesUnder("assets", ".json"))
    faults.Collect([&] {
      library.LoadAsset(file);
      faults.Add(checks.RunAsset(file, library));
    });
  return faults.Take();
}

}  // namespace engine
