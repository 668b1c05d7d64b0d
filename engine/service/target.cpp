/*
 * Turns the text of a scenario target into an instance paired with its registered type, and finds
 * fields and operations on it by name. ResolveTarget picks a starting object or component and then
 * follows one reference for each dotted name. WithField and WithOperation share Search, which can
 * move from a scene object to one of its components. Failed lookups throw, while ObjectOf answers
 * null.
 */
#include "engine/service/target.h"

#include <stdexcept>

#include "engine/reflect/live_links.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
FieldTarget FirstComponentOf(const std::string& typeName) {
  const TypeInfo* type = Registry::Get().Find(typeName);
  if (!type) throw std::runtime_error("unknown type @" + typeName);
  for (Component* c : World::current().AllComponents()) {
    const TypeInfo* t = Registry::Get().TypeOf(*c);
    // Derived types match too, and the component's own type is returned instead of the requested
    // one, so the fields a derived type adds can be reached.
    if (t && t->IsA(*type) && !c->gameObject().destroyed()) return {c, t};
  }
  throw std::runtime_error("no live component @" + typeName);
}

FieldTarget Root(const std::string& head) {
  if (!head.empty() && head[0] == '@') return FirstComponentOf(head.substr(1));
  SceneObject* object = LiveLinks().FindObject(head);
  if (!object) throw std::runtime_error("no object at " + head);
  return {object, Registry::Get().TypeOf(*object)};
}

template <class Info>
FieldTarget Search(const FieldTarget& target, const std::string& name, const Info*& out,
                   const Info* (TypeInfo::*find)(const std::string&) const, const char* what) {
  out = target.type ? (target.type->*find)(name) : nullptr;
  if (out) return target;
  // ObjectOf also gives the owner of a component; comparing it with the instance keeps the
  // fallback to scene objects, so a name missing on one component is not looked up on its
  // siblings.
  if (SceneObject* object = ObjectOf(target); object && object == target.instance) {
    for (auto& c : object->components()) {
      const TypeInfo* t = Registry::Get().TypeOf(*c);
      if (t && (out = (t->*find)(name))) return {c.get(), t};
    }
  }
  throw std::runtime_error(std::string("no ") + what + " '" + name + "' on the target");
}
}  // namespace

FieldTarget ResolveTarget(const std::string& target) {
  // Object names may hold dots, so the path part ends at the first '.' after the last '/'.
  const size_t lastSlash = target.rfind('/');
  // In "/A.b/C.pos.x" the search starts at the slash at 4 and finds the dot at 6, so the root is
  // "/A.b/C" and the fields are "pos" and "x". Without a dot the whole text is the root and the
  // loop is skipped.
  const size_t dot = target.find('.', lastSlash == std::string::npos ? 0 : lastSlash);
  FieldTarget current = Root(target.substr(0, dot));
  size_t pos = dot;
  while (pos != std::string::npos) {
    const size_t next = target.find('.', pos + 1);
    const std::string field =
        target.substr(pos + 1, next == std::string::npos ? next : next - pos - 1);
    const FieldInfo* info = nullptr;
    FieldTarget holder = WithField(current, field, info);
    // This holds for the last name as well: a plain value cannot be a target and is reached
    // through WithField on its holder.
    if (!info->follow) throw std::runtime_error("field '" + field + "' is not a reference");
    // The holder may be a component of the current object, so the reference is read from it and
    // not from `current`.
    current = info->follow(holder.instance);
    if (!current.instance) throw std::runtime_error("reference '" + field + "' is empty");
    pos = next;
  }
  return current;
}

SceneObject* ObjectOf(const FieldTarget& target) {
  if (!target.type) return nullptr;
  // Both types are looked up once, on the first call that gets here, and kept, so they have to be
  // registered before that.
  static const TypeInfo* sceneObjectType = Registry::Get().Find(typeid(SceneObject));
  static const TypeInfo* componentType = Registry::Get().Find(typeid(Component));
  if (target.type == sceneObjectType) return static_cast<SceneObject*>(target.instance);
  if (componentType && target.type->IsA(*componentType))
    return &static_cast<Component*>(target.instance)->gameObject();
  return nullptr;
}

FieldTarget WithField(const FieldTarget& target, const std::string& field, const FieldInfo*& out) {
  return Search(target, field, out, &TypeInfo::FindField, "field");
}

FieldTarget WithOperation(const FieldTarget& target, const std::string& operation,
                          const OperationInfo*& out) {
  return Search(target, operation, out, &TypeInfo::FindOperation, "operation");
}

}  // namespace engine
