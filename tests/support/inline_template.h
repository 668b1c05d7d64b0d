#pragma once
// Loads one object template written inline, for tests of what the loader makes of
// component fields.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/instantiate.h"
#include "temp_dir.h"

namespace test {

// Writes `json` as "templates/object.json" in a fresh content root and places an
// instance of it in the current world; a broken field throws the loader's ContentError.
inline engine::SceneObject* InstantiateInline(const std::string& json) {
  const TempDir root("inline");
  std::filesystem::create_directories(root / "templates");
  std::ofstream(root / "templates/object.json") << json;
  engine::ContentLibrary library(root.path());
  const std::string path = "templates/object.json";
  return engine::Instantiate(engine::Template(path, library.LoadTemplate(path)));
}

}  // namespace test
