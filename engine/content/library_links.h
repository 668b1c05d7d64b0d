#pragma once
#include "engine/reflect/link_context.h"

namespace engine {

class ContentLibrary;

// Assets, templates and the scene list of a content library, for reading field values.
// A path that names no readable content file is the fault of the field holding it, so
// it comes back as a FieldError naming the path. Names no scene objects.
class LibraryLinks : public LinkContext {
 public:
  // Without a library, the live one when a value needs it.
  explicit LibraryLinks(ContentLibrary* library = nullptr) : library_(library) {}
  SceneObject* FindObject(const std::string&) override { return nullptr; }
  Object* LoadAsset(const std::string& path) override;
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) override;
  int SceneCount() override;

 private:
  ContentLibrary& library();

  ContentLibrary* library_;
};

}  // namespace engine
