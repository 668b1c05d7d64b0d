/*
 * Resolves absolute paths to objects in the loaded scenes, and keeps one shared pointer to the
 * installed links, with a static scene-only instance as the fallback.
 */
#include "engine/reflect/live_links.h"

#include "engine/scene/world.h"

namespace engine {
namespace {
// Not owned: whoever installs links must keep them alive until they are replaced or reset to null.
LinkContext* installed = nullptr;
}  // namespace

SceneObject* SceneLinks::FindObject(const std::string& path) {
  if (path.size() < 2 || path[0] != '/' || !World::exists()) return nullptr;
  const std::string rest = path.substr(1);
  const size_t slash = rest.find('/');
  // "/Canvas/Panel" gives the root name "Canvas" and leaves "Panel" to find below it; without a
  // second slash the whole rest is the root name.
  const std::string rootName = rest.substr(0, slash);
  for (auto& scene : World::current().scenes())
    for (SceneObject* root : scene->roots) {
      if (root->name() != rootName) continue;
      if (slash == std::string::npos) return root;
      // A miss does not end the search, as another root may have the same name.
      if (Transform* t = root->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
    }
  return nullptr;
}

Object* SceneLinks::LoadAsset(const std::string&) {
  throw FieldError("no content library");
}

std::shared_ptr<const TemplateData> SceneLinks::LoadTemplate(const std::string&) {
  throw FieldError("no content library");
}

int SceneLinks::SceneCount() {
  throw FieldError("no content library");
}

LinkContext& LiveLinks() {
  static SceneLinks sceneOnly;
  return installed ? *installed : sceneOnly;
}

void SetLiveLinks(LinkContext* links) {
  installed = links;
}

}  // namespace engine
