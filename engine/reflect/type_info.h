#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

class Component;
class Object;
class LinkContext;
struct TypeInfo;

// Where a `.field` step of a target path leads: an object (through a reference) or a
// nested plain struct.
struct FieldTarget {
  void* instance = nullptr;
  const TypeInfo* type = nullptr;
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  // The registered type or enumeration the value names: a reference's target, a plain
  // struct, an enumeration, or that of a list's items; void for other values.
  std::type_index subject = typeid(void);
  std::function<void(void* instance, const Json& value, LinkContext& links)> set;
  std::function<Json(const void* instance)> get;
  // Empty for plain values.
  std::function<FieldTarget(void* instance)> follow;
  // The registered type of a nested plain struct's value, for checks that read content.
  std::type_index structType = typeid(void);
  // Authoring rules the content checks enforce: the game uses the value without
  // looking whether it is set; the value is a link the game opens.
  bool required = false;
  bool link = false;
};

struct OperationInfo {
  std::string name;
  int arity = 0;  // 0 or 1
  std::string argType;
  std::function<void(void* instance, const Json* arg, LinkContext* links)> call;
  // Throws FieldError if `arg` does not fit the argument; content checks bindings with it.
  std::function<void(const Json& arg, LinkContext& links)> check;
};

// A registration that would make a name mean two things: a type, enumeration, static
// value, field or operation named twice, or a base type used before it is registered.
// Thrown while the registry is built at start-up, so the fault shows before any content
// loads.
class RegistryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A registered type: a component, a configuration asset, a plain struct, or the scene
// object itself. Fields and operations of `base` are inherited; a name means one field
// and one operation along the whole chain, so the setters below refuse a second one.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> createComponent;
  std::function<std::unique_ptr<Object>()> createAsset;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* FindField(const std::string& field) const;
  const OperationInfo* FindOperation(const std::string& operation) const;
  bool IsA(const TypeInfo& other) const;
  // Fields of the base types first.
  std::vector<const FieldInfo*> AllFields() const;

  // Each throws RegistryError naming this type and the member.
  void SetBase(const TypeInfo& newBase);
  void AddField(FieldInfo field);
  void AddOperation(OperationInfo operation);
};

// Enumeration names as content writes them.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
};

// All reflected types by name and by C++ type, the enumerations, and the named static
// values the state dump shows. Every name is registered once: a second registration
// throws RegistryError instead of quietly replacing the first.
class Registry {
 public:
  using ReadValue = std::function<Json()>;

  // The program's registry, or the one a live RegistryScope stands in with.
  static Registry& Get();

  TypeInfo& Add(const std::string& name, std::type_index type);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registered type of an object's dynamic type.
  const TypeInfo* TypeOf(const Object& object) const;
  EnumInfo& AddEnum(const std::string& name, std::type_index type);
  const EnumInfo* FindEnum(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }
  void AddStaticValue(const std::string& name, ReadValue read);
  // In registration order.
  const std::vector<std::pair<std::string, ReadValue>>& staticValues() const {
    return staticValues_;
  }

 private:
  friend class RegistryScope;
  static Registry*& Current();

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::type_index, EnumInfo> enums_;
  std::vector<std::pair<std::string, ReadValue>> staticValues_;
};

// The registered type `base` for `type` to derive from; RegistryError if it is not yet.
const TypeInfo& RegisteredBase(const TypeInfo& type, std::type_index base);

// Stands an empty registry in for the program's one while it lives, so a registry can
// be built from nothing (to check that it builds) without touching the running one.
class RegistryScope {
 public:
  RegistryScope();
  ~RegistryScope();
  RegistryScope(const RegistryScope&) = delete;
  RegistryScope& operator=(const RegistryScope&) = delete;

 private:
  Registry registry_;
  Registry* previous_;
};

// Calls a registered operation with zero or one argument; false if the type has no
// such operation. Throws FieldError when the argument does not fit.
bool CallOperation(Object& target, const std::string& operation, const Json* arg,
                   LinkContext* links);

}  // namespace engine
