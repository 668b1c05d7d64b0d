#pragma once
#include <string>

#include "engine/base/content_error.h"
#include "engine/scene/object.h"

namespace engine {

// A configuration asset: a data record loaded once from content and shared by every
// scene that refers to it.
class Asset : public Object {
 public:
  const std::string& contentPath() const { return contentPath_; }
  void SetContentPath(std::string path) { contentPath_ = std::move(path); }

  // Runs once its fields are read: an asset whose values break its own rules (a list
  // that must not be empty, say) throws a ContentError through Refuse.
  virtual void Check() const {}

 protected:
  [[noreturn]] void Refuse(const std::string& field, const std::string& problem) const {
    throw ContentError(contentPath_, "", field, problem);
  }

 private:
  std::string contentPath_;
};

}  // namespace engine
