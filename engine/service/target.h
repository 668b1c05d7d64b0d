#pragma once
#include <string>

#include "engine/reflect/type_info.h"

namespace engine {

class SceneObject;

// Resolves a scenario TARGET: "/Root/Child" (a scene object), "@Type" (the first live
// component of that type), either followed by ".field.field" through registered
// references and nested structs. Throws std::runtime_error naming what is missing.
FieldTarget ResolveTarget(const std::string& target);

// The scene object a target stands for (the object itself, or a component's object);
// null for plain structs and assets.
SceneObject* ObjectOf(const FieldTarget& target);

// The field or operation on the target, or on its object's components when the target
// is a scene object that lacks it. The returned instance is where it was found.
FieldTarget WithField(const FieldTarget& target, const std::string& field, const FieldInfo*& out);
FieldTarget WithOperation(const FieldTarget& target, const std::string& operation,
                          const OperationInfo*& out);

}  // namespace engine
