#pragma once
#include <functional>
#include <map>
#include <memory>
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

// A registered type: a component, a configuration asset, a plain struct, or the scene
// object itself. Fields and operations of `base` are inherited.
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
};

// Enumeration names as content writes them.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
};

// All reflected types by name and by C++ type.
class Registry {
 public:
  static Registry& Get();

  TypeInfo& Add(const std::string& name, std::type_index type);
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registered type of an object's dynamic type.
  const TypeInfo* TypeOf(const Object& object) const;
  EnumInfo& AddEnum(const std::string& name, std::type_index type);
  const EnumInfo* FindEnum(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::type_index, EnumInfo> enums_;
};

// Calls a registered operation with zero or one argument; false if the type has no
// such operation. Throws FieldError when the argument does not fit.
bool CallOperation(Object& target, const std::string& operation, const Json* arg,
                   LinkContext* links);

}  // namespace engine
