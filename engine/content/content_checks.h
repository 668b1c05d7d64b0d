#pragma once
// Authoring checks: rules the game relies on that a well-formed content file can still
// break (a reference left unset, a template missing the child the game takes by
// position). They read parsed content, so they run before any object is built, in the
// validator and in every scene load alike.
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/content_error.h"
#include "engine/reflect/json.h"

namespace engine {

class ContentLibrary;
struct ObjectData;
struct TemplateData;
struct TypeInfo;

// One holder of authored field values: a component of a content object, or a
// configuration asset (then `object` is null and `roots` empty).
struct CheckedFields {
  const TypeInfo& type;
  const Json& fields;
  const std::string& file;
  const ObjectData* object;
  // The root objects of `file`, where its reference paths start.
  const std::vector<const ObjectData*>& roots;

  std::string objectPath() const;
  // The authored value of `field`, or null when the content leaves it out.
  const Json& value(const std::string& field) const;
  // The object a reference path of `file` names; null when nothing of the file is there.
  const ObjectData* Find(const std::string& path) const;
};

// What a check reads through and reports to while one scene or file is checked.
class CheckContext {
 public:
  explicit CheckContext(ContentLibrary& library) : library_(library) {}

  ContentLibrary& library() const { return library_; }
  void Fault(const std::string& file, const std::string& objectPath, const std::string& field,
             const std::string& problem);
  void Fault(const CheckedFields& at, const std::string& field, const std::string& problem);
  std::vector<ContentError> TakeFaults() { return std::move(faults_); }

 private:
  ContentLibrary& library_;
  std::vector<ContentError> faults_;
};

using ContentCheck = std::function<void(const CheckedFields& item, CheckContext& context)>;

// The checks one game runs over its content. Owned by what loads the content (the
// application, the validator) and handed to the scene source, so no check outlives
// the types and tables it reads.
class ContentChecks {
 public:
  void Add(ContentCheck check);
  // A check of the components (or assets) whose type is `type` or derives from it.
  void AddFor(std::type_index type, ContentCheck check);
  template <class T>
  void AddFor(ContentCheck check) {
    AddFor(typeid(T), std::move(check));
  }

  // Runs every check on each component of `roots` (objects of `file`) and of every
  // template and asset they reach through their fields, each file once.
  std::vector<ContentError> Run(const std::vector<const ObjectData*>& roots,
                                const std::string& file, ContentLibrary& library) const;
  // The same for one configuration asset and what it reaches.
  std::vector<ContentError> RunAsset(const std::string& file, ContentLibrary& library) const;

 private:
  class Walk;
  std::vector<ContentCheck> checks_;
};

// Reading parsed objects the way the game's code finds them.
// The object whose children and components `object` has: a template instance's own.
const ObjectData& Contents(const ObjectData& object);
const ObjectData* ChildAt(const ObjectData& object, size_t index);
// True when `object` carries a component of `type` (or one derived from it).
bool Carries(const ObjectData& object, std::type_index type);
// The object at a reference path of a file whose root is `root` ("/Root/A/B", with an
// optional "#Type"); null when nothing is there or the path leaves the file.
const ObjectData* FindByPath(const ObjectData& root, const std::string& path);
// The type registered for `type`'s C++ type, by name for messages.
const std::string& TypeName(std::type_index type);
// Authored text for a message: quoted, with control characters escaped and broken
// UTF-8 replaced, so it cannot forge a log line.
std::string Quoted(const std::string& text);

}  // namespace engine
