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

Object* WorldLinks::LoadAsset(const std::string& path) {
  if (!ContentLibrary::exists()) throw FieldError("no content library");
  try {
    return ContentLibrary::Get().LoadAsset(path);
  } catch (const ContentError& e) {
    throw FieldError(e.what());
  }
}

std::shared_ptr<const TemplateData> WorldLinks::LoadTemplate(const std::string& path) {
  if (!ContentLibrary::exists()) throw FieldError("no content library");
  try {
    return ContentLibrary::Get().LoadTemplate(path);
  } catch (const ContentError& e) {
    throw FieldError(e.what());
  }
}

}  // namespace engine
