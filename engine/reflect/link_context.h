#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace engine {

class Object;
class SceneObject;
struct TemplateData;

// A value that does not fit its field; the loader adds the file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What field values need while they are read: references are paths within the file
// being loaded (or within the live scenes, for scenario commands), assets and
// templates are content paths.
class LinkContext {
 public:
  virtual ~LinkContext() = default;
  // The object at `path`, or null when nothing is there.
  virtual SceneObject* FindObject(const std::string& path) = 0;
  // True when a reference to `path` may stay empty for now: a template's reference to
  // the scene it will be placed in ("scene:/GameManager"), checked without a scene.
  virtual bool Unbound(const std::string& /*path*/) { return false; }
  // The configuration asset at content path `path`; throws FieldError if it cannot be.
  virtual Object* LoadAsset(const std::string& path) = 0;
  virtual std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) = 0;
  // How many scenes the build list holds, for fields that name a scene by build index.
  virtual int SceneCount() = 0;
};

}  // namespace engine
