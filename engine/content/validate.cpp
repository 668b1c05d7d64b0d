#include "engine/content/validate.h"

#include <filesystem>

#include "engine/content/builder.h"
#include "engine/content/content_library.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/object_data.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
std::vector<ContentCheck>& Checks() {
  static std::vector<ContentCheck> checks;
  return checks;
}

template <class F>
void Collect(std::vector<ContentError>& errors, F&& body) {
  try {
    body();
  } catch (const ContentError& e) {
    errors.push_back(e);
  }
}

// Builds roots inactive under a scratch scene, links them, runs the checks, and
// throws the scene away again.
void BuildAndCheck(World& world, const std::vector<const ObjectData*>& roots,
                   const std::string& file) {
  Scene& scratch = world.AddScene(1000, "validation");
  Builder builder(world);
  builder.SetSceneReferencesUnbound(true);
  std::vector<SceneObject*> built;
  for (const ObjectData* root : roots) built.push_back(builder.Add(*root, file, nullptr, &scratch));
  try {
    builder.Link();
    for (SceneObject* root : built)
      for (auto& check : Checks()) check(*root, file);
  } catch (...) {
    world.RemoveScene(&scratch);
    throw;
  }
  world.RemoveScene(&scratch);
}

std::vector<std::string> FilesUnder(const ContentLibrary& library, const char* folder) {
  std::vector<std::string> files;
  const auto dir = library.root() / folder;
  if (!std::filesystem::exists(dir)) return files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (entry.path().extension() == ".json")
      files.push_back(std::filesystem::relative(entry.path(), library.root()).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}
}  // namespace

void AddContentCheck(ContentCheck check) {
  Checks().push_back(std::move(check));
}

std::vector<ContentError> ValidateContent(ContentLibrary& library) {
  std::vector<ContentError> errors;
  World world;
  ContentSceneSource source(library);
  Collect(errors, [&] {
    for (int i = 0; i < source.SceneCount(); ++i) {
      Collect(errors, [&] {
        auto prepared = source.Prepare(i, [](float) {});
        auto& scene = static_cast<SceneData&>(*prepared);
        std::vector<const ObjectData*> roots;
        for (const ObjectData& root : scene.roots) roots.push_back(&root);
        BuildAndCheck(world, roots, scene.file);
      });
    }
  });
  for (const std::string& file : FilesUnder(library, "templates"))
    Collect(errors, [&] {
      auto data = library.LoadTemplate(file);
      BuildAndCheck(world, {&data->root}, file);
    });
  for (const std::string& file : FilesUnder(library, "assets"))
    Collect(errors, [&] { library.LoadAsset(file); });
  return errors;
}

}  // namespace engine
