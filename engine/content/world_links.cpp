#include "engine/content/world_links.h"

#include "engine/content/asset.h"
#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/scene/world.h"

namespace engine {

WorldLinks& WorldLinks::Get() {
  static WorldLinks links;
  return links;
}

SceneObject* WorldLinks::FindObject(const std::string& path) {
  if (path.size() < 2 || path[0] != '/' || !World::exists()) return nullptr;
  const std::string rest = path.substr(1);
  const size_t slash = rest.find('/');
  const std::string rootName = rest.substr(0, slash);
  for (auto& scene : World::current().scenes())
    for (SceneObject* root : scene->roots) {
      if (root->name() != rootName) continue;
      if (slash == std::string::npos) return root;
      if (Transform* t = root->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
    }
  return nullptr;
}

namespace {
// Runs `use` on the live library; its content errors become the field's.
template <class F>
auto FromLibrary(F&& use) {
  if (!ContentLibrary::exists()) throw FieldError("no content library");
  try {
    return use(ContentLibrary::Get());
  } catch (const ContentError& e) {
    throw FieldError(e.what());
  }
}
}  // namespace

Object* WorldLinks::LoadAsset(const std::string& path) {
  return FromLibrary([&](ContentLibrary& library) -> Object* { return library.LoadAsset(path); });
}

std::shared_ptr<const TemplateData> WorldLinks::LoadTemplate(const std::string& path) {
  return FromLibrary([&](ContentLibrary& library) { return library.LoadTemplate(path); });
}

int WorldLinks::SceneCount() {
  return FromLibrary(
      [](ContentLibrary& library) { return static_cast<int>(library.sceneFiles().size()); });
}

}  // namespace engine
