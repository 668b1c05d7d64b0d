/*
 * Answers requests for assets, templates and the scene count from the open ContentLibrary. They
 * all go through FromLibrary, which turns both a missing library and a ContentError into a
 * FieldError, so the caller sees the same type for either.
 */
#include "engine/content/world_links.h"

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/reflect/asset.h"

namespace engine {

WorldLinks& WorldLinks::Get() {
  static WorldLinks links;
  return links;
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
  // The stated return type makes FromLibrary hand back an Object*, whatever pointer type the
  // library call yields.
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
