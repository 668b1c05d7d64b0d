#pragma once
#include <memory>
#include <string>

namespace engine {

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

}  // namespace engine
