#include "engine/content/builder.h"

#include "engine/reflect/asset.h"

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/content/content_sourced.h"
#include "engine/content/instantiate.h"
#include "engine/content/library_links.h"
#include "engine/reflect/live_links.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/world.h"

namespace engine {

// References within one content file, by the paths the file declares.
class Builder::FileLinks : public LibraryLinks {
 public:
  FileLinks(std::string file, bool sceneUnbound)
      : file(std::move(file)),
        sceneUnbound(sceneUnbound),
        // Scenes are read only through the build list, so any other file is a template.
        placed(!ContentLibrary::exists() || !ContentLibrary::Get().IsSceneFile(this->file)) {}
  // "scene:/Path" names an object of the live scenes a template is placed in; a scene
  // file has no scene around it to name.
  SceneObject* FindObject(const std::string& path) override {
    if (IsSceneReference(path)) {
      if (!placed)
        throw FieldError("\"" + path + "\": \"scene:\" references are only for templates");
      return LiveLinks().FindObject(path.substr(kScenePrefix.size()));
    }
    auto it = byPath.find(path);
    return it == byPath.end() ? nullptr : it->second;
  }
  bool Unbound(const std::string& path) override { return sceneUnbound && IsSceneReference(path); }
  std::string file;
  bool sceneUnbound;
  bool placed;
  std::map<std::string, SceneObject*> byPath;

 private:
  static constexpr std::string_view kScenePrefix = "scene:";
  static bool IsSceneReference(const std::string& path) { return path.rfind(kScenePrefix, 0) == 0; }
};

Builder::Builder(World& world) : world_(world) {}
Builder::~Builder() = default;

Builder::FileLinks& Builder::NewLinks(const std::string& file) {
  files_.push_back(std::make_unique<FileLinks>(file, sceneReferencesUnbound_));
  return *files_.back();
}

SceneObject* Builder::Add(const ObjectData& data, const std::string& file, Transform* parent,
                          Scene* scene) {
  // Roots added from one file share its paths, so they can refer to each other.
  FileLinks*& links = fileLinks_[file];
  if (!links) links = &NewLinks(file);
  SceneObject* root = Create(data, parent, scene, {{links, data.path}});
  roots_.emplace_back(root, data.active);
  return root;
}

// `scopes` holds this object's path in each file it belongs to: its own file, and
// every file that instantiates a template around it.
SceneObject* Builder::Create(const ObjectData& data, Transform* parent, Scene* scene,
                             std::vector<Scope> scopes) {
  SceneObject* object = world_.CreateObject(data.name, parent, scene);
  object->SetActive(false);
  object->SetTag(data.tag);
  Transform& t = object->transform();
  t.SetLocalPosition(data.position);
  t.SetLocalRotation(data.rotation);
  t.SetLocalScale(data.scale);
  const ObjectData* body = &data;
  if (data.instanceOf) {
    body = &data.instanceOf->root;
    scopes.push_back({&NewLinks(data.instanceOf->file), body->path});
  }
  for (const Scope& s : scopes) s.links->byPath[s.path] = object;
  for (const ComponentData& c : body->components) {
    std::unique_ptr<Component> component = c.type->createComponent();
    component->SetEnabled(c.enabled);
    Component* attached = object->Attach(std::move(component));
    pending_.push_back({attached, &c, scopes.back().links, body->path});
  }
  for (const ObjectData& child : body->children) {
    std::vector<Scope> childScopes = scopes;
    for (Scope& s : childScopes) s.path += "/" + child.name;
    SceneObject* built = Create(child, &t, nullptr, std::move(childScopes));
    built->SetActive(child.active);
  }
  return object;
}

void Builder::Link() {
  for (const Pending& p : pending_) {
    for (auto& [field, value] : p.data->fields.items()) {
      const FieldInfo* info = p.data->type->FindField(field);
      auto at = [&](const std::exception& e) {
        return ContentError(p.links->file, p.objectPath, p.data->type->name + "." + field,
                            e.what());
      };
      try {
        info->set(p.component, value, *p.links);
      } catch (const FieldError& e) {
        throw at(e);
      } catch (const ContentError& e) {  // a file the value names (a sound, a mesh) is broken
        throw at(e);
      }
    }
    if (auto* sourced = dynamic_cast<ContentSourced*>(p.component))
      sourced->SetContentSource(p.links->file, p.objectPath);
  }
  pending_.clear();
}

void Builder::Activate() {
  for (auto& [root, active] : roots_) root->SetActive(active);
  roots_.clear();
}

namespace {
SceneObject* Build(const Template& source, Transform* parent) {
  if (!source) throw MissingReference("template");
  const TemplateData& data = *source.data();
  Builder builder(World::current());
  SceneObject* root = builder.Add(data.root, data.file, parent, nullptr);
  builder.Link();
  return root;
}

}  // namespace

SceneObject* Instantiate(const Template& source, Transform* parent) {
  SceneObject* root = Build(source, parent);
  root->SetActive(source.data()->root.active);
  return root;
}

SceneObject* Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                         Transform* parent) {
  SceneObject* root = Build(source, parent);
  root->transform().SetPositionAndRotation(position, rotation);
  root->SetActive(source.data()->root.active);
  return root;
}

}  // namespace engine
