#pragma once
// Loads one object template written inline, for tests of what the loader makes of
// component fields.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/instantiate.h"

namespace test {

// Writes `json` as "templates/object.json" in a fresh content root and places an
// instance of it in the current world; a broken field throws the loader's ContentError.
inline engine::SceneObject* InstantiateInline(const std::string& json) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("sr-inline-" + std::to_string(::getpid()));
  fs::create_directories(root / "templates");
  std::ofstream(root / "templates/object.json") << json;
  struct Cleanup {
    fs::path root;
    ~Cleanup() { fs::remove_all(root); }
  } cleanup{root};
  engine::ContentLibrary library(root);
  const std::string path = "templates/object.json";
  return engine::Instantiate(engine::Template(path, library.LoadTemplate(path)));
}

}  // namespace test
