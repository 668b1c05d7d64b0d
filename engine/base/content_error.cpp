/*
 * Builds the one-line message of a content error, running from file to object to field to problem;
 * an empty object or field is left out along with its label.
 */
#include "engine/base/content_error.h"

namespace engine {
namespace {
std::string Describe(const std::string& file, const std::string& objectPath,
                     const std::string& field, const std::string& problem) {
  std::string text = file;
  if (!objectPath.empty()) text += ": object " + objectPath;
  if (!field.empty()) text += ": field " + field;
  return text + ": " + problem;
}
}  // namespace

// The base class is initialised first, so Describe reads the strings before they are moved into
// the members.
ContentError::ContentError(std::string file, std::string objectPath, std::string field,
                           std::string problem)
    : std::runtime_error(Describe(file, objectPath, field, problem)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

}  // namespace engine
