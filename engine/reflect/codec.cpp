/*
 * Turns JSON into field values and back for the parts that need no template: numbers,
 * enumerations, registered structs and references. Types are looked up in the Registry at run
 * time, and paths are resolved through the caller's LinkContext. Reading is strict: a wrong kind,
 * an unknown name or a dangling path throws a FieldError, and an enclosing struct or number list
 * puts its key or item number in front as the error passes up. Writing falls back to a plain
 * number, an empty object or "?" where it finds no name or registration.
 */
#include "engine/reflect/codec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/reflect/type_info.h"

namespace engine {
// The pool never drops an entry and a set does not move its nodes, so the returned pointer stays
// good until static destruction, and equal texts give the same pointer.
const char* Intern(const std::string& text) {
  static std::set<std::string> pool;
  return pool.insert(text).first->c_str();
}
}  // namespace engine

namespace engine::codec {

void Mismatch(const char* expected, const Json& got) {
  throw FieldError(std::string("expected ") + expected + ", got " + got.dump());
}

double ReadNumber(const Json& j, double limit) {
  if (!j.is_number()) Mismatch("a number", j);
  const double value = j.get<double>();
  // Checked before the cast to the narrower type: 1e39 is a valid double but lies past the largest
  // float, about 3.4e38.
  if (std::abs(value) > limit) Mismatch("a number within the range of a float", j);
  return value;
}

namespace {
// A colour written "#RRGGBB" (opaque) or "#RRGGBBAA".
bool ReadHexColour(const std::string& s, float* out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  if (!std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return false;
  // Component i starts at character 1 + 2i. In "#FF8000" blue is read at 5, while alpha would
  // start at 7, the string's size, and so becomes 1.
  for (size_t i = 0; i < 4; ++i)
    out[i] = 1 + 2 * i < s.size() ? std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f : 1.0f;
  return true;
}
}  // namespace

void ReadFloats(const Json& j, float* out, int count) {
  if (count == 4 && j.is_string()) {
    if (!ReadHexColour(j.get<std::string>(), out))
      Mismatch("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
    return;
  }
  // Every component written out: a colour is four numbers, r g b a.
  if (!j.is_array() || j.size() != static_cast<size_t>(count))
    throw FieldError("expected a list of " + std::to_string(count) + " numbers, got " + j.dump());
  for (size_t i = 0; i < j.size(); ++i) {
    try {
      out[i] = static_cast<float>(ReadNumber(j[i], std::numeric_limits<float>::max()));
    } catch (const FieldError& e) {
      throw FieldError("item " + std::to_string(i) + ": " + e.what());
    }
  }
}

Json WriteFloats(const float* values, int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back(values[i]);
  return list;
}

int ReadEnum(const Json& j, std::type_index type) {
  const EnumInfo* info = Registry::Get().FindEnum(type);
  if (!info) throw FieldError(std::string("unregistered enumeration ") + type.name());
  // A number is accepted only if it is a registered value, so content cannot put an unnamed value
  // into the enumeration.
  if (j.is_number()) {
    const int value = ReadInteger<int>(j);
    for (auto& [n, v] : info->values)
      if (v == value) return v;
    throw FieldError("no " + info->name + " has the value " + j.dump());
  }
  if (!j.is_string()) Mismatch("an enumeration name", j);
  const std::string name = j.get<std::string>();
  for (auto& [n, v] : info->values)
    if (n == name) return v;
  std::string known;
  for (auto& [n, v] : info->values) known += (known.empty() ? "" : ", ") + n;
  throw FieldError("unknown " + info->name + " \"" + name + "\" (one of: " + known + ")");
}

Json WriteEnum(int value, std::type_index type) {
  if (const EnumInfo* info = Registry::Get().FindEnum(type))
    for (auto& [n, v] : info->values)
      if (v == value) return n;
  return value;
}

static const TypeInfo& StructType(std::type_index type) {
  const TypeInfo* info = Registry::Get().Find(type);
  if (!info) throw FieldError(std::string("unregistered value type ") + type.name());
  return *info;
}

// Sets only the keys present in the JSON; the other fields keep what the instance already holds. A
// throw part-way leaves the fields read before it changed.
void ReadStruct(const Json& j, void* instance, std::type_index type, LinkContext& links) {
  const TypeInfo& info = StructType(type);
  if (!j.is_object()) Mismatch(("an object of " + info.name + " fields").c_str(), j);
  for (auto& [key, value] : j.items()) {
    const FieldInfo* field = info.FindField(key);
    if (!field) throw FieldError("unknown field \"" + key + "\" of " + info.name);
    try {
      field->set(instance, value, links);
    } catch (const FieldError& e) {
      // Each level adds its key, so a bad number in a nested struct reads like "outer: inner:
      // expected a number, got true".
      throw FieldError(key + ": " + e.what());
    }
  }
}

Json WriteStruct(const void* instance, std::type_index type) {
  const TypeInfo* info = Registry::Get().Find(type);
  Json out = Json::object();
  if (!info) return out;
  for (const FieldInfo* f : info->AllFields()) out[f->name] = f->get(instance);
  return out;
}

// IsA also accepts a component derived from the named type. An unregistered name counts as absent,
// which ResolveObject reports as a dangling reference.
static bool HasComponentNamed(const SceneObject& object, const std::string& typeName) {
  const TypeInfo* named = Registry::Get().Find(typeName);
  if (!named) return false;
  for (auto& c : object.components())
    if (const TypeInfo* t = Registry::Get().TypeOf(*c); t && t->IsA(*named)) return true;
  return false;
}

static std::string PathOf(const Json& j) {
  if (!j.is_string()) Mismatch("a path string", j);
  return j.get<std::string>();
}

SceneObject* ResolveObject(const Json& j, LinkContext& links) {
  const std::string path = PathOf(j);
  const size_t hash = path.find('#');
  if (hash != std::string::npos && hash + 1 == path.size())
    throw FieldError("the reference " + path + " names no component type after '#'");
  // Without a '#', hash is npos and substr takes the whole path; "A/B#Door" gives "A/B".
  const std::string objectPath = path.substr(0, hash);
  SceneObject* object = links.FindObject(objectPath);
  if (!object && !links.Unbound(objectPath))
    throw FieldError("dangling reference: no object at " + path);
  // A component's path may stand for its object, if the object has that component.
  if (object && hash != std::string::npos && !HasComponentNamed(*object, path.substr(hash + 1)))
    throw FieldError("dangling reference: " + path + " has no " + path.substr(hash + 1));
  return object;
}

Component* ResolveComponent(const Json& j, LinkContext& links, std::type_index type) {
  const std::string path = PathOf(j);
  SceneObject* object = ResolveObject(j, links);
  if (!object) return nullptr;
  const size_t hash = path.find('#');
  const std::string named = hash == std::string::npos ? "" : path.substr(hash + 1);
  // If the requested type is not registered, wanted is null, no component can match and the loop
  // ends in the throw below. Without a '#' part the first match in component order wins.
  const TypeInfo* wanted = Registry::Get().Find(type);
  for (auto& c : object->components()) {
    const TypeInfo* t = Registry::Get().TypeOf(*c);
    if (!t || !wanted || !t->IsA(*wanted)) continue;
    if (named.empty() || t->name == named) return c.get();
  }
  throw FieldError("dangling reference: " + path + " has no " +
                   (named.empty() ? (wanted ? wanted->name : "such component") : named));
}

Object& ResolveAsset(const Json& j, LinkContext& links) {
  return *links.LoadAsset(PathOf(j));
}

Template ReadTemplate(const Json& j, LinkContext& links) {
  const std::string path = PathOf(j);
  return Template(path, links.LoadTemplate(path));
}

int ReadSceneIndex(const Json& j, LinkContext& links) {
  const int index = ReadInteger<int>(j);
  const int count = links.SceneCount();
  // With three scenes in the list, 0 to 2 pass; -1 and 3 are refused.
  if (index < 0 || index >= count)
    throw FieldError("no scene with build index " + std::to_string(index) +
                     " in the build list (0 to " + std::to_string(count - 1) + ")");
  return index;
}

Json WritePath(const Object* target) {
  if (!target) return nullptr;
  if (auto* o = dynamic_cast<const SceneObject*>(target)) return o->Path();
  if (auto* c = dynamic_cast<const Component*>(target)) {
    const TypeInfo* t = Registry::Get().TypeOf(*c);
    // The form "path#Type" is what ResolveComponent takes apart again. It carries the component's
    // actual type, not the type of the field that refers to it.
    return c->gameObject().Path() + "#" + (t ? t->name : "?");
  }
  if (auto* a = dynamic_cast<const Asset*>(target)) return a->contentPath();
  return "?";
}

}  // namespace engine::codec
