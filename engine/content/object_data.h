#pragma once
// Parsed content, checked against the registry and ready to build objects from.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_manager.h"

namespace engine {

struct TypeInfo;
struct TemplateData;

struct ComponentData {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  nlohmann::json fields = nlohmann::json::object();
};

struct ObjectData {
  std::string name;
  std::string path;  // from the file's root, for messages and references
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.0f};
  std::vector<ComponentData> components;
  std::vector<ObjectData> children;
  // Set when this object is an instance of a template; `children` is then empty.
  std::shared_ptr<const TemplateData> instanceOf;
  // Levels of objects from this one down, those of template instances included.
  int height = 1;
};

struct TemplateData {
  std::string file;
  ObjectData root;
};

struct SceneData : PreparedScene {
  std::string file;
  std::vector<ObjectData> roots;
};

}  // namespace engine
