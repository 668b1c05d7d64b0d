/*
 * Turns the JSON of one object, with its components and children, into ObjectData, checking keys
 * and type names against the registry on the way. ParseObject calls itself for children and asks
 * the library for placed templates, which may parse further files through it. Faults are thrown as
 * ContentErrors carrying file, object path and field. Component field values are copied as JSON,
 * with only their names checked.
 */
#include "engine/content/parse.h"

#include <algorithm>

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {

// Holds references, so the file and path strings must outlive it.
struct Where {
  const std::string& file;
  const std::string& path;
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(file, path, field, problem);
  }
};

// An absent key leaves `out` as it was. Defaults, and values taken over from a template, rely on
// this.
template <class T>
void ReadKey(const nlohmann::json& j, const char* key, T& out, const Where& where) {
  if (!j.contains(key)) return;
  try {
    // The reader requires a link context, but the keys read here are plain values, so this one
    // resolves nothing.
    struct NoLinks : LinkContext {
      SceneObject* FindObject(const std::string&) override { return nullptr; }
      Object* LoadAsset(const std::string&) override { return nullptr; }
      std::shared_ptr<const TemplateData> LoadTemplate(const std::string&) override {
        return nullptr;
      }
      int SceneCount() override { return 0; }
    } none;
    codec::Read(j[key], out, none);
  } catch (const FieldError& e) {
    where.Fail(key, e.what());
  }
}

void ParseComponent(const nlohmann::json& j, const Where& where, ComponentData& out) {
  if (!j.is_object()) where.Fail("components", "a component must be a JSON object");
  for (auto& [key, _] : j.items())
    if (key != "type" && key != "enabled" && key != "fields")
      where.Fail(key, "unknown component key (expected type, enabled, fields)");
  if (!j.contains("type") || !j["type"].is_string())
    where.Fail("type", "a component needs a \"type\" string");
  const std::string typeName = j["type"].get<std::string>();
  out.type = Registry::Get().Find(typeName);
  if (!out.type || !out.type->createComponent)
    where.Fail("type", "unknown component type \"" + typeName + "\"");
  ReadKey(j, "enabled", out.enabled, where);
  if (!j.contains("fields")) return;
  if (!j["fields"].is_object()) where.Fail("fields", "\"fields\" must be a JSON object");
  for (auto& [field, _] : j["fields"].items())
    if (!out.type->FindField(field))
      where.Fail(typeName + "." + field, "unknown field of " + typeName);
  out.fields = j["fields"];
}

// Moves a bad path to the "template" key of the placing object; faults inside the template keep
// their own file.
std::shared_ptr<const TemplateData> LoadInstanced(const std::string& path, ContentLibrary& library,
                                                  const Where& where) {
  try {
    return library.LoadTemplate(path);
  } catch (const BadContentPath& e) {
    where.Fail("template", e.Reason());
  }
}

// `depth` is the object's own level and `height` the levels from it down, itself included: depth 3
// with height 4 fills levels 3 to 6, and 3 + 4 - 1 = 6 is compared with the limit.
void CheckDepth(int depth, int height, const Where& where, const char* field) {
  if (depth + height - 1 > kMaxObjectDepth)
    where.Fail(field, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
}

}  // namespace

void ParseObject(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                 ContentLibrary& library, ObjectData& out, int depth) {
  static const char* kKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                "scale", "components", "children", "template"};
  // Used until the name is known, so such faults are reported at the parent's path.
  const Where unnamed{file, parentPath};
  if (!j.is_object()) unnamed.Fail("", "an object must be a JSON object");
  const bool isInstance = j.contains("template");
  if (isInstance) {
    std::string templatePath;
    ReadKey(j, "template", templatePath, unnamed);
    // Named at its own path when the instance names itself, else at its parent.
    const std::string ownPath = j.contains("name") && j["name"].is_string()
                                    ? parentPath + "/" + j["name"].get<std::string>()
                                    : parentPath;
    out.instanceOf = LoadInstanced(templatePath, library, {file, ownPath});
    out.name = out.instanceOf->root.name;
  }
  // Only an instance may leave its name out; it then keeps the name of its template's root.
  if (j.contains("name") || !isInstance) {
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      unnamed.Fail("name", "an object needs a non-empty \"name\" string");
    out.name = j["name"].get<std::string>();
  }
  // Slashes separate the names in object paths, so one inside a name would make a path ambiguous.
  if (out.name.find('/') != std::string::npos) unnamed.Fail("name", "a name cannot hold '/'");
  out.path = parentPath + "/" + out.name;
  const Where where{file, out.path};
  for (auto& [key, _] : j.items())
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      where.Fail(key, "unknown object key");
  // The template root's values come first and the keys read below replace them one by one: an
  // instance that gives only "position" keeps the template's rotation and scale.
  if (isInstance) {
    const ObjectData& root = out.instanceOf->root;
    out.tag = root.tag;
    out.active = root.active;
    out.position = root.position;
    out.rotation = root.rotation;
    out.scale = root.scale;
  }
  ReadKey(j, "tag", out.tag, where);
  ReadKey(j, "active", out.active, where);
  ReadKey(j, "position", out.position, where);
  ReadKey(j, "rotation", out.rotation, where);
  ReadKey(j, "scale", out.scale, where);
  if (isInstance) {
    if (j.contains("children") || j.contains("components"))
      where.Fail("template", "a template instance takes no components or children of its own");
    // The template's levels count as if written here, so an instance of a template five levels
    // high has height 5.
    out.height = out.instanceOf->root.height;
    CheckDepth(depth, out.height, where, "template");
    return;
  }
  // Checked on the way down, before the children are parsed, so the limit also bounds this
  // recursion.
  CheckDepth(depth, 1, where, "");
  if (j.contains("components")) {
    if (!j["components"].is_array()) where.Fail("components", "\"components\" must be a list");
    for (const auto& c : j["components"]) ParseComponent(c, where, out.components.emplace_back());
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) where.Fail("children", "\"children\" must be a list");
    for (const auto& child : j["children"]) {
      // Stays valid through the call, which appends to the child's own list and not to this one.
      ObjectData& built = out.children.emplace_back();
      ParseObject(child, file, out.path, library, built, depth + 1);
      // Children of heights 1 and 3 give this object height 4; without children it stays 1.
      out.height = std::max(out.height, built.height + 1);
    }
  }
}

}  // namespace engine
