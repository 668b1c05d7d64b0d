/*
 * Walks parsed content and gathers authoring faults without building any object. Run and RunAsset
 * each create a Walk, which hands every typed component or asset it visits to the registered
 * checks, then follows the template and asset names in its fields into further files. Faults
 * collect in the CheckContext and are returned at the end. The free functions at the bottom let
 * checks look through template instances as if their contents stood in place.
 */
#include "engine/content/content_checks.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {
// A default Json is null. It lives at file scope because value() returns a reference, so a field
// left out reads the same as one authored as null.
const Json kAbsent;

// Tells paths to objects from asset files: in a reference field, whatever fails this test is
// loaded as an asset.
bool IsObjectPath(const std::string& path) {
  return path.starts_with("/") || path.starts_with("scene:");
}

// Every non-empty string held by a field value, in lists too (an empty one names
// nothing to follow; whether it may be empty is the field's own rule).
template <class F>
void EachString(const Json& value, F&& visit) {
  if (value.is_string() && !value.get<std::string>().empty()) visit(value.get<std::string>());
  if (value.is_array())
    for (const Json& item : value) EachString(item, visit);
}
}  // namespace

std::string CheckedFields::objectPath() const {
  return object ? object->path : "";
}

const Json& CheckedFields::value(const std::string& field) const {
  auto it = fields.find(field);
  return it == fields.end() ? kAbsent : *it;
}

// Roots are tried in order and the first match wins; an asset has no roots, so it finds nothing.
const ObjectData* CheckedFields::Find(const std::string& path) const {
  for (const ObjectData* root : roots)
    if (const ObjectData* found = FindByPath(*root, path)) return found;
  return nullptr;
}

void CheckContext::Fault(const std::string& file, const std::string& objectPath,
                         const std::string& field, const std::string& problem) {
  faults_.emplace_back(file, objectPath, field, problem);
}

void CheckContext::Fault(const CheckedFields& at, const std::string& field,
                         const std::string& problem) {
  Fault(at.file, at.objectPath(), field, problem);
}

// Visits components, then the templates and assets their fields name, each file once
// (a level template placed twice is checked once).
class ContentChecks::Walk {
 public:
  Walk(const ContentChecks& checks, ContentLibrary& library) : checks_(checks), context_(library) {}

  void Object(const ObjectData& object, const std::string& file,
              const std::vector<const ObjectData*>& roots) {
    // An instance takes its components and children from the template, as Builder::Create does, so
    // the walk goes there and faults name the template's file.
    if (object.instanceOf) return Template(*object.instanceOf);
    for (const ComponentData& component : object.components)
      if (component.type) Fields({*component.type, component.fields, file, &object, roots});
    for (const ObjectData& child : object.children) Object(child, file, roots);
  }

  // Checked as authored, from the asset the library has loaded (once) anyway.
  void Asset(const std::string& file) {
    // Marked before loading, so files that name each other in a circle end the walk, and a broken
    // file is tried once. Templates share the same set.
    if (!seen_.insert(file).second) return;
    ContentLibrary& library = context_.library();
    const TypeInfo* type = Registry::Get().TypeOf(*library.LoadAsset(file));
    // CheckedFields holds references, here also to a temporary empty root list, so a check must
    // not keep the item after it returns.
    if (type) Fields({*type, library.AuthoredFields(file), file, nullptr, {}});
  }

  std::vector<ContentError> Faults() { return context_.TakeFaults(); }

  // The checks speak only of sound content. A file that cannot be read, and a value of
  // the wrong shape (checks read fields before they are typed), are the loader's to
  // report, at the field that names them, when the scene is built.
  template <class F>
  void Guarded(F&& body) {
    // An exception drops only the rest of this body; faults already recorded stay, and other
    // exception types pass through.
    try {
      body();
    } catch (const ContentError&) {
    } catch (const nlohmann::json::exception&) {
    }
  }

 private:
  void Template(const TemplateData& data) {
    // The template's root becomes the only root, so reference paths inside it start there.
    if (seen_.insert(data.file).second) Object(data.root, data.file, {&data.root});
  }

  void Fields(const CheckedFields& item) {
    // Each check is guarded on its own, so one that throws keeps neither the later checks nor the
    // walk through the fields from running.
    for (const ContentCheck& check : checks_.checks_) Guarded([&] { check(item, context_); });
    for (const FieldInfo* field : item.type.AllFields()) {
      const Json& value = item.value(field->name);
      if (field->typeName == "template" || field->typeName == "list<template>")
        EachString(value, [&](const std::string& path) {
          Guarded([&] { Template(*context_.library().LoadTemplate(path)); });
        });
      else if (field->typeName == "reference" || field->typeName == "list<reference>")
        EachString(value, [&](const std::string& path) {
          if (!IsObjectPath(path)) Guarded([&] { Asset(path); });
        });
    }
  }

  const ContentChecks& checks_;
  CheckContext context_;
  std::set<std::string> seen_;
};

void ContentChecks::Add(ContentCheck check) {
  checks_.push_back(std::move(check));
}

void ContentChecks::AddFor(std::type_index type, ContentCheck check) {
  checks_.push_back([type, check = std::move(check)](const CheckedFields& item, CheckContext& c) {
    // Looked up at each call, so a check can be added before its type is registered; while the
    // type is unknown, the check is skipped.
    const TypeInfo* wanted = Registry::Get().Find(type);
    if (wanted && item.type.IsA(*wanted)) check(item, c);
  });
}

std::vector<ContentError> ContentChecks::Run(const std::vector<const ObjectData*>& roots,
                                             const std::string& file,
                                             ContentLibrary& library) const {
  // One Walk serves all roots, so a template used under two of them is visited once, while the
  // next Run starts afresh.
  Walk walk(*this, library);
  for (const ObjectData* root : roots) walk.Object(*root, file, roots);
  return walk.Faults();
}

std::vector<ContentError> ContentChecks::RunAsset(const std::string& file,
                                                  ContentLibrary& library) const {
  Walk walk(*this, library);
  // Guarded here because a failed load of the asset itself has no enclosing field visit to catch
  // it.
  walk.Guarded([&] { walk.Asset(file); });
  return walk.Faults();
}

const ObjectData& Contents(const ObjectData& object) {
  return object.instanceOf ? object.instanceOf->root : object;
}

const ObjectData* ChildAt(const ObjectData& object, size_t index) {
  const auto& children = Contents(object).children;
  return index < children.size() ? &children[index] : nullptr;
}

bool Carries(const ObjectData& object, std::type_index type) {
  const TypeInfo* wanted = Registry::Get().Find(type);
  if (!wanted) return false;
  for (const ComponentData& component : Contents(object).components)
    if (component.type && component.type->IsA(*wanted)) return true;
  return false;
}

// Cuts off any "#Type", then matches one name per step. For "/Root/A", begin 1 and end 5 give
// "Root", then begin 6 runs to the end and gives "A". Names are those of the placed objects while
// children come from Contents, so a path can continue into a template. Among children of the same
// name the first is taken.
const ObjectData* FindByPath(const ObjectData& root, const std::string& path) {
  const std::string objectPath = path.substr(0, path.find('#'));
  if (!objectPath.starts_with("/")) return nullptr;
  const ObjectData* at = &root;
  size_t begin = 1;
  size_t end = objectPath.find('/', begin);
  if (objectPath.substr(begin, end - begin) != root.name) return nullptr;
  while (end != std::string::npos) {
    begin = end + 1;
    end = objectPath.find('/', begin);
    const std::string name = objectPath.substr(begin, end - begin);
    const ObjectData* next = nullptr;
    for (const ObjectData& child : Contents(*at).children)
      if (child.name == name) {
        next = &child;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

const std::string& TypeName(std::type_index type) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string unknown = "(unregistered type)";
  const TypeInfo* info = Registry::Get().Find(type);
  return info ? info->name : unknown;
}

std::string Quoted(const std::string& text) {
  // The replace handler matters: by default dump throws on broken UTF-8. Passing false leaves
  // valid non-ASCII letters readable.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace engine
