#pragma once
#include <string>

namespace engine {

// A component that reads data kept beside the content file it was built from (a
// level's baked navigation mesh beside its template). Once its fields are set, the
// builder tells it the file its authored values came from and its object's path there.
class ContentSourced {
 public:
  virtual void SetContentSource(const std::string& file, const std::string& objectPath) = 0;

 protected:
  ~ContentSourced() = default;
};

}  // namespace engine
