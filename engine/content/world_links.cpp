#include "engine/content/world_links.h"

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/reflect/asset.h"

namespace engine {

WorldLinks& WorldLinks::Get() {
  static WorldLinks links;
  return links;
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
