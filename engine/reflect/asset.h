#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {

// A configuration asset: a data record loaded once from content and shared by every
// scene that refers to it.
class Asset : public Object {
 public:
  const std::string& contentPath() const { return contentPath_; }
  void SetContentPath(std::string path) { contentPath_ = std::move(path); }

 private:
  std::string contentPath_;
};

}  // namespace engine
