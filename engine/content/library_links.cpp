/*
 * Resolves paths in field values through a content library, the given one or else the live one,
 * and turns bad-path errors into field errors.
 */
#include "engine/content/library_links.h"

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/reflect/asset.h"

namespace engine {
namespace {
// Runs `load` and returns its result; content errors other than a bad path pass through unchanged.
template <class F>
auto Referenced(F&& load) {
  try {
    return load();
  } catch (const BadContentPath& e) {
    throw FieldError(e.Reason());
  }
}
}  // namespace

ContentLibrary& LibraryLinks::library() {
  // Looked up per call, so a library created after this object is still found.
  if (library_) return *library_;
  if (!ContentLibrary::exists()) throw FieldError("no content library");
  return ContentLibrary::Get();
}

Object* LibraryLinks::LoadAsset(const std::string& path) {
  return Referenced([&]() -> Object* { return library().LoadAsset(path); });
}

std::shared_ptr<const TemplateData> LibraryLinks::LoadTemplate(const std::string& path) {
  return Referenced([&] { return library().LoadTemplate(path); });
}

int LibraryLinks::SceneCount() {
  return static_cast<int>(library().sceneFiles().size());
}

}  // namespace engine
