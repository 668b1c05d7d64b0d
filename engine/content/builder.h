#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/object_data.h"
#include "engine/reflect/link_context.h"

namespace engine {

class World;
class Transform;
class Component;
class SceneObject;
struct Scene;

// Creates scene objects from parsed content in three passes: every object and
// component (inactive), then every field (so references can point anywhere in the
// file), then activation of the roots, which runs Awake and OnEnable.
class Builder {
 public:
  explicit Builder(World& world);
  ~Builder();

  // A root (or child of `parent`) built from `data` of `file`, not yet active.
  SceneObject* Add(const ObjectData& data, const std::string& file, Transform* parent,
                   Scene* scene);
  // Applies the fields; a value that does not fit is a ContentError.
  void Link();
  // Sets the authored active flag of each added root.
  void Activate();
  // For checking content without a scene: references to "scene:" paths stay empty.
  void SetSceneReferencesUnbound(bool unbound) { sceneReferencesUnbound_ = unbound; }

 private:
  class FileLinks;
  struct Scope {
    FileLinks* links;
    std::string path;
  };
  struct Pending {
    Component* component;
    const ComponentData* data;
    FileLinks* links;
    std::string objectPath;
  };
  SceneObject* Create(const ObjectData& data, Transform* parent, Scene* scene,
                      std::vector<Scope> scopes);
  FileLinks& NewLinks(const std::string& file);

  World& world_;
  std::vector<std::unique_ptr<FileLinks>> files_;
  std::map<std::string, FileLinks*> fileLinks_;
  std::vector<Pending> pending_;
  std::vector<std::pair<SceneObject*, bool>> roots_;
  bool sceneReferencesUnbound_ = false;
};

}  // namespace engine
