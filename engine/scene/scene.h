#pragma once
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// One loaded scene: its build index, name and root objects in order.
struct Scene {
  int buildIndex = -1;
  std::string name;
  bool isLoaded = false;
  std::vector<SceneObject*> roots;
};

// The build index of the scene that holds objects surviving scene loads.
constexpr int kPersistentSceneIndex = -1;

}  // namespace engine
