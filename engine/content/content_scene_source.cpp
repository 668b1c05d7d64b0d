/*
 * Turns a build index into a scene in two stages. Prepare reads and parses the file, preloads what
 * its fields name and runs the authoring checks, filling a SceneData without creating scene
 * objects. Build then takes that data and creates the objects in the current world. Errors in the
 * content surface in Prepare as exceptions.
 */
#include "engine/content/content_scene_source.h"

#include <filesystem>

#include "engine/base/content_error.h"
#include "engine/content/builder.h"
#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/content/parse.h"
#include "engine/scene/world.h"

namespace engine {

int ContentSceneSource::SceneCount() const {
  return static_cast<int>(library_.sceneFiles().size());
}

std::string ContentSceneSource::SceneName(int buildIndex) const {
  // "scenes/cave.json" gives "cave". An index out of range, negative ones included, makes at()
  // throw std::out_of_range.
  return std::filesystem::path(library_.sceneFiles().at(buildIndex)).stem().string();
}

std::unique_ptr<PreparedScene> ContentSceneSource::Prepare(
    int buildIndex, const std::function<void(float)>& progress) {
  const auto& files = library_.sceneFiles();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(files.size()))
    throw ContentError("scenes/build.json", "", "scenes",
                       "no scene with build index " + std::to_string(buildIndex));
  auto scene = std::make_unique<SceneData>();
  scene->file = files[buildIndex];
  const Json j = library_.ReadJson(scene->file);
  progress(0.1f);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw ContentError(scene->file, "", "objects", "a scene needs an \"objects\" list");
  for (auto& [key, _] : j.items())
    if (key != "objects") throw ContentError(scene->file, "", key, "unknown scene key");
  const size_t count = j["objects"].size();
  for (size_t i = 0; i < count; ++i) {
    // The reference holds for this pass only, as the next emplace_back may move the roots.
    ObjectData& root = scene->roots.emplace_back();
    ParseObject(j["objects"][i], scene->file, "", library_, root);
    library_.Preload(root, scene->file);  // templates, assets and resources its fields name
    // Reading the file counts for 0.1 and the roots share the other 0.9 equally: with four roots,
    // the first ends at 0.325. An empty list skips the loop, so nothing is divided by zero.
    progress(0.1f + 0.9f * static_cast<float>(i + 1) / static_cast<float>(count));
  }
  Check(*scene);
  progress(1.0f);
  return scene;
}

// The first fault stops the load; the validator lists them all.
void ContentSceneSource::Check(const SceneData& scene) const {
  if (!checks_) return;
  std::vector<const ObjectData*> roots;
  for (const ObjectData& root : scene.roots) roots.push_back(&root);
  const auto faults = checks_->Run(roots, scene.file, library_);
  if (faults.empty()) return;
  const ContentError& first = faults.front();
  std::string problem = first.problem();
  // Three faults give the first one's text plus "(and 2 more authoring faults)".
  if (faults.size() > 1)
    problem += " (and " + std::to_string(faults.size() - 1) + " more authoring faults)";
  throw ContentError(first.file(), first.objectPath(), first.field(), problem);
}

void ContentSceneSource::Build(PreparedScene& prepared, Scene& scene) {
  // The cast is unchecked: `prepared` must come from this class's Prepare.
  auto& data = static_cast<SceneData&>(prepared);
  Builder builder(World::current());
  for (const ObjectData& root : data.roots) builder.Add(root, data.file, nullptr, &scene);
  // Link and Activate run once for the whole scene, after its last root is added.
  builder.Link();
  builder.Activate();
}

}  // namespace engine
