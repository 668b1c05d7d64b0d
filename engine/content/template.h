#pragma once
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

class SceneObject;
class Transform;
struct TemplateData;

// An object template from content, ready to be instantiated any number of times.
class Template {
 public:
  Template() = default;
  Template(std::string path, std::shared_ptr<const TemplateData> data)
      : path_(std::move(path)), data_(std::move(data)) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return data_ != nullptr; }
  const TemplateData* data() const { return data_.get(); }

 private:
  std::string path_;
  std::shared_ptr<const TemplateData> data_;
};

// A new instance at the template's own pose, optionally under `parent` (keeping the
// authored pose as the local one), or at a given world pose.
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
