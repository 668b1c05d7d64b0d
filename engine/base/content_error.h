#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A broken content file: which file, which object (a path from the file's root) and
// which field, and what is wrong. Reported by the application, which then exits 1.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string objectPath, std::string field, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& objectPath() const { return objectPath_; }
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, objectPath_, field_, problem_;
};

// A content path that names no readable file inside the content root (missing, not a
// file, or leading outside). The file, object and field holding the path report it,
// with Reason() naming the path; left unreported, the path itself stands as the file.
class BadContentPath : public ContentError {
 public:
  BadContentPath(std::string path, std::string problem)
      : ContentError(std::move(path), "", "", std::move(problem)) {}
  std::string Reason() const { return "\"" + file() + "\": " + problem(); }
};

}  // namespace engine
