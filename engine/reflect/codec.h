/*
 * Picks, at compile time and from the field's C++ type, how a value is read from JSON, written
 * back and named. Read and Write call themselves for the items of lists and optionals and hand
 * most other kinds to the non-template functions. A struct goes through ReadStruct, whose field
 * setters receive the same LinkContext, so one context serves the whole nested read. Bad values
 * are reported by throwing FieldError. A new kind of field needs its own branch in Read, Write and
 * TypeName, before the final else that treats it as a registered struct.
 */
#pragma once
// How field values are read from content JSON and written to the state dump. Included
// by the files that register types; everything else sees only type_info.h.
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/event.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/template.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine::codec {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

// A value type read field by field through its registered TypeInfo.
template <class T>
constexpr bool IsPlainStruct =
    std::is_class_v<T> && !IsRef<T>::value && !IsVector<T>::value && !IsArray<T>::value &&
    !IsOptional<T>::value && !std::is_same_v<T, std::string> && !std::is_same_v<T, Vec2> &&
    !std::is_same_v<T, Vec3> && !std::is_same_v<T, Vec4> && !std::is_same_v<T, Quat> &&
    !std::is_same_v<T, Template> && !std::is_base_of_v<EventBase, T>;

// Non-template parts, in codec.cpp.
// A number no larger in size than `limit` (the largest value of the field's type).
double ReadNumber(const Json& j, double limit);
// Needs exactly `count` numbers; with a count of 4 a hex colour string is accepted too. Items
// before a bad one are already stored in `out` when it throws.
void ReadFloats(const Json& j, float* out, int count);
Json WriteFloats(const float* values, int count);
int ReadEnum(const Json& j, std::type_index type);
Json WriteEnum(int value, std::type_index type);
// `instance` must really be of `type`, since the pointer carries no type for the field setters to
// check.
void ReadStruct(const Json& j, void* instance, std::type_index type, LinkContext& links);
Json WriteStruct(const void* instance, std::type_index type);
// Null only for a reference the links leave unbound; anything else missing throws.
SceneObject* ResolveObject(const Json& j, LinkContext& links);
// The component of a registered type on the object at "path" or "path#Type".
Component* ResolveComponent(const Json& j, LinkContext& links, std::type_index type);
Object& ResolveAsset(const Json& j, LinkContext& links);
Json WritePath(const Object* target);
Template ReadTemplate(const Json& j, LinkContext& links);
// Callers rely on this not returning: the conversions after a failed check assume the JSON kind is
// right.
[[noreturn]] void Mismatch(const char* expected, const Json& got);
// A build index of a scene in the build list.
int ReadSceneIndex(const Json& j, LinkContext& links);

// A whole number within the range of T: a fraction, or a value past the range that
// would otherwise wrap, is refused.
template <class T>
T ReadInteger(const Json& j) {
  // Unsigned is tested first because is_number_integer is true for it as well, and a value above
  // the int64 maximum would not survive the signed read. For a uint8_t field 255 passes, 256 and
  // -1 are refused, and so is 1.0, which the JSON library stores as a float.
  const bool fits = j.is_number_unsigned()  ? std::in_range<T>(j.get<std::uint64_t>())
                    : j.is_number_integer() ? std::in_range<T>(j.get<std::int64_t>())
                                            : false;
  if (!fits) {
    const std::string range = std::to_string(std::numeric_limits<T>::min()) + " to " +
                              std::to_string(std::numeric_limits<T>::max());
    Mismatch(("a whole number from " + range).c_str(), j);
  }
  return j.get<T>();
}

// A short label built by recursion, so a vector of optional ints gives "list<optional<int>>".
// Widths and lengths are not told apart: integers of different sizes are "int", and a fixed array
// reads like a vector.
template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_integral_v<T>)
    return "int";
  else if constexpr (std::is_floating_point_v<T>)
    return "float";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else if constexpr (std::is_same_v<T, Vec2>)
    return "vec2";
  else if constexpr (std::is_same_v<T, Vec3>)
    return "vec3";
  else if constexpr (std::is_same_v<T, Vec4>)
    return "color";
  else if constexpr (std::is_same_v<T, Quat>)
    return "rotation";
  else if constexpr (std::is_enum_v<T>)
    return "enum";
  else if constexpr (IsRef<T>::value)
    return "reference";
  else if constexpr (IsVector<T>::value || IsArray<T>::value)
    return "list<" + TypeName<typename T::value_type>() + ">";
  else if constexpr (IsOptional<T>::value)
    return "optional<" + TypeName<typename T::value_type>() + ">";
  else if constexpr (std::is_same_v<T, Template>)
    return "template";
  else if constexpr (std::is_base_of_v<EventBase, T>)
    return "event";
  else
    return "struct";
}

template <class T>
void Read(const Json& j, T& out, LinkContext& links) {
  // bool comes before the integral branch because std::is_integral_v is true for it; there `true`
  // would be refused as not a whole number.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Mismatch("true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(ReadNumber(j, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Mismatch("a string", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Vec4>) {
    ReadFloats(j, &out[0], T::length());
  } else if constexpr (std::is_same_v<T, Quat>) {
    Vec3 euler;
    ReadFloats(j, &euler[0], 3);
    out = Euler(euler);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(ReadEnum(j, typeid(T)));
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    if (j.is_null()) {
      out.Reset();
    } else if constexpr (std::is_same_v<Target, SceneObject>) {
      out.Reset(ResolveObject(j, links));
    } else if constexpr (std::is_base_of_v<Component, Target>) {
      // The downcast relies on ResolveComponent having matched the component's registered type
      // against Target; an unbound reference arrives as null.
      out.Reset(static_cast<Target*>(ResolveComponent(j, links, typeid(Target))));
    } else {
      // The path alone does not tell the asset's type, so the cast checks it here.
      auto* asset = dynamic_cast<Target*>(&ResolveAsset(j, links));
      if (!asset) throw FieldError("the asset " + j.get<std::string>() + " is of another type");
      out.Reset(asset);
    }
  } else if constexpr (IsOptional<T>::value) {
    // Null, or left out, is absent; anything else is the value itself.
    if (j.is_null()) {
      out.reset();
    } else {
      // Read into a fresh value, so a failure leaves `out` as it was and a struct's missing fields
      // take their defaults, not the previous contents.
      typename T::value_type value{};
      Read(j, value, links);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Mismatch("a list", j);
    // Clearing first makes resize build new items; otherwise a struct item would keep old values
    // for the fields its JSON leaves out.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        Read(j[i], out[i], links);
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
  } else if constexpr (IsArray<T>::value) {
    if (!j.is_array() || j.size() != out.size())
      throw FieldError("expected a list of " + std::to_string(out.size()) + " items");
    // The items are read in place, so a struct in a fixed array keeps the fields its JSON does not
    // mention.
    for (size_t i = 0; i < out.size(); ++i) Read(j[i], out[i], links);
  } else if constexpr (std::is_same_v<T, Template>) {
    out = ReadTemplate(j, links);
  } else if constexpr (std::is_base_of_v<EventBase, T>) {
    out.ReadBindings(j, links);
  } else {
    ReadStruct(j, &out, typeid(T), links);
  }
}

template <class T>
Json Write(const T& v) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Vec4>) {
    return WriteFloats(&v[0], T::length());
  } else if constexpr (std::is_same_v<T, Quat>) {
    // Euler angles are not unique, so the dump may show other angles than the content did for the
    // same rotation.
    const Vec3 e = EulerAngles(v);
    return WriteFloats(&e[0], 3);
  } else if constexpr (std::is_enum_v<T>) {
    return WriteEnum(static_cast<int>(v), typeid(T));
  } else if constexpr (IsRef<T>::value) {
    return WritePath(v.get());
  } else if constexpr (IsOptional<T>::value) {
    return v ? Write(*v) : Json();
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    Json list = Json::array();
    for (const auto& item : v) list.push_back(Write(item));
    return list;
  } else if constexpr (std::is_same_v<T, Template>) {
    return v ? Json(v.path()) : Json();
  } else if constexpr (std::is_base_of_v<EventBase, T>) {
    return v.WriteBindings();
  } else {
    return WriteStruct(&v, typeid(T));
  }
}

}  // namespace engine::codec
