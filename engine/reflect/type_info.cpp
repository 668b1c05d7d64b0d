#include "engine/reflect/type_info.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/link_context.h"
#include "engine/scene/object.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& operation) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& op : t->operations)
      if (op.name == operation) return &op;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> all = base ? base->AllFields() : std::vector<const FieldInfo*>{};
  for (auto& f : fields) all.push_back(&f);
  return all;
}

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::Add(const std::string& name, std::type_index type) {
  if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byName_[name] = raw;
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* Registry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::TypeOf(const Object& object) const {
  return Find(typeid(object));
}

EnumInfo& Registry::AddEnum(const std::string& name, std::type_index type) {
  EnumInfo& info = enums_[type];
  info.name = name;
  return info;
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

bool CallOperation(Object& target, const std::string& operation, const Json* arg,
                   LinkContext* links) {
  const TypeInfo* type = Registry::Get().TypeOf(target);
  const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
  if (!op) return false;
  if (op->arity == 1 && !arg) throw FieldError("operation " + operation + " takes an argument");
  op->call(&target, op->arity == 1 ? arg : nullptr, links);
  return true;
}

}  // namespace engine
