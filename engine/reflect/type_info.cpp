/*
 * Stores type descriptions and answers lookups by name or C++ type. Registration goes through
 * checks that throw before anything is stored, so a refused name leaves the registry as it was.
 * Types form single chains through their base pointers, and member lookups walk from the derived
 * type upwards. Lookups go to whichever registry is current, which a scope object can swap for an
 * empty one. Calling an operation by name joins these parts: dynamic type, then chain lookup, then
 * the stored function.
 */
#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/reflect/link_context.h"
#include "engine/scene/object.h"

namespace engine {

// The result points into the type's own vector, so adding another field to that type may
// invalidate it.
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

// A type counts as being itself, which SetBase relies on to refuse a type as its own base.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  // Recursion reaches the root of the chain first, so its fields lead and this type's own come
  // last.
  std::vector<const FieldInfo*> all = base ? base->AllFields() : std::vector<const FieldInfo*>{};
  for (auto& f : fields) all.push_back(&f);
  return all;
}

namespace {
// The type along `type`'s base chain that already registers `name` as a field (or an
// operation), if any.
template <class Member>
const TypeInfo* Holder(const TypeInfo* type, const std::string& name,
                       std::vector<Member> TypeInfo::*members) {
  for (; type; type = type->base)
    for (const Member& m : type->*members)
      if (m.name == name) return type;
  return nullptr;
}

// Throws if `name` is taken anywhere from `chain` upwards. `type` is only the one being changed,
// for the message; the chain may start at it or at a base about to be attached.
template <class Member>
void RefuseClash(const TypeInfo& type, const TypeInfo* chain, const std::string& name,
                 std::vector<Member> TypeInfo::*members, const char* kind) {
  const TypeInfo* holder = Holder(chain, name, members);
  if (!holder) return;
  throw RegistryError("type " + type.name + ": " + kind + " \"" + name + "\" is registered twice" +
                      (holder == &type ? "" : " (type " + holder->name + " has it already)"));
}

// A readable C++ name, for a type the registry has no name for yet.
std::string CppName(std::type_index type) {
  int status = 0;
  // The demangler allocates the buffer with malloc, so it is copied and then freed; on failure it
  // is null, which free accepts, and the raw name is used.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? readable : type.name();
  std::free(readable);
  return name;
}
}  // namespace

const TypeInfo& RegisteredBase(const TypeInfo& type, std::type_index base) {
  const TypeInfo* found = Registry::Get().Find(base);
  if (!found)
    throw RegistryError("type " + type.name + ": base type " + CppName(base) +
                        " is not registered yet");
  return *found;
}

void TypeInfo::SetBase(const TypeInfo& newBase) {
  // A loop in the chain would make every walk along it endless.
  if (newBase.IsA(*this))
    throw RegistryError("type " + name + ": base type " + newBase.name + " derives from it");
  // Members may have been added before the base is known, so each is checked against the new
  // chain. The search starts at the base, because starting here would make every member clash with
  // itself.
  for (const FieldInfo& f : fields)
    RefuseClash(*this, &newBase, f.name, &TypeInfo::fields, "field");
  for (const OperationInfo& op : operations)
    RefuseClash(*this, &newBase, op.name, &TypeInfo::operations, "operation");
  base = &newBase;
}

void TypeInfo::AddField(FieldInfo field) {
  // Starting at this type covers its own fields as well as the inherited ones.
  RefuseClash(*this, this, field.name, &TypeInfo::fields, "field");
  fields.push_back(std::move(field));
}

void TypeInfo::AddOperation(OperationInfo operation) {
  RefuseClash(*this, this, operation.name, &TypeInfo::operations, "operation");
  operations.push_back(std::move(operation));
}

// Function-local statics are built on first use, so registration can run during static
// initialisation. The pointer is returned by reference so that RegistryScope can redirect it.
Registry*& Registry::Current() {
  static Registry program;
  static Registry* current = &program;
  return current;
}

Registry& Registry::Get() {
  return *Current();
}

TypeInfo& Registry::Add(const std::string& name, std::type_index type) {
  if (byName_.count(name)) throw RegistryError("type " + name + " is registered twice");
  if (auto it = byType_.find(type); it != byType_.end())
    throw RegistryError("type " + name + " is already registered as " + it->second->name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  TypeInfo* raw = info.get();
  // Each type is allocated separately, so references held by builders and base pointers survive
  // growth of the vector.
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
  // Only the exact dynamic type matches: an object of an unregistered derived class gives null
  // even if its base is registered.
  return Find(typeid(object));
}

EnumInfo& Registry::AddEnum(const std::string& name, std::type_index type) {
  if (auto it = enums_.find(type); it != enums_.end())
    throw RegistryError("enumeration " + name + " is already registered as " + it->second.name);
  for (auto& [t, info] : enums_)
    if (info.name == name) throw RegistryError("enumeration " + name + " is registered twice");
  // Map nodes do not move, so the returned reference stays valid while more enumerations are
  // added.
  EnumInfo& info = enums_[type];
  info.name = name;
  return info;
}

const EnumInfo* Registry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

void Registry::AddStaticValue(const std::string& name, ReadValue read) {
  for (auto& [n, r] : staticValues_)
    if (n == name) throw RegistryError("static value " + name + " is registered twice");
  staticValues_.emplace_back(name, std::move(read));
}

// Scopes nest, each remembering the registry it displaced, so they must end in reverse order of
// creation.
RegistryScope::RegistryScope() : previous_(Registry::Current()) {
  Registry::Current() = &registry_;
}

RegistryScope::~RegistryScope() {
  Registry::Current() = previous_;
}

bool CallOperation(Object& target, const std::string& operation, const Json* arg,
                   LinkContext* links) {
  const TypeInfo* type = Registry::Get().TypeOf(target);
  const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
  if (!op) return false;
  if (op->arity == 1 && !arg) throw FieldError("operation " + operation + " takes an argument");
  // An argument given to an operation that takes none is dropped rather than refused.
  op->call(&target, op->arity == 1 ? arg : nullptr, links);
  return true;
}

}  // namespace engine
