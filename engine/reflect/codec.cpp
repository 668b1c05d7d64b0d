#include "engine/reflect/codec.h"

#include <cstdio>
#include <set>

#include "engine/reflect/type_info.h"

namespace engine {
const char* Intern(const std::string& text) {
  static std::set<std::string> pool;
  return pool.insert(text).first->c_str();
}
}  // namespace engine

namespace engine::codec {

void Mismatch(const char* expected, const Json& got) {
  throw FieldError(std::string("expected ") + expected + ", got " + got.dump());
}

void ReadFloats(const Json& j, float* out, int count) {
  if (count == 4 && j.is_string()) {  // a colour as "#RRGGBB" or "#RRGGBBAA"
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    const bool ok = s.size() == 7   ? std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3
                    : s.size() == 9 ? std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4
                                    : false;
    if (!ok) Mismatch("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
    const unsigned parts[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) out[i] = static_cast<float>(parts[i]) / 255.0f;
    return;
  }
  const bool colourWithoutAlpha = count == 4 && j.is_array() && j.size() == 3;
  if (!j.is_array() || (j.size() != static_cast<size_t>(count) && !colourWithoutAlpha))
    throw FieldError("expected a list of " + std::to_string(count) + " numbers, got " + j.dump());
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) Mismatch("numbers", j);
    out[i] = j[i].get<float>();
  }
  if (colourWithoutAlpha) out[3] = 1.0f;
}

Json WriteFloats(const float* values, int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back(values[i]);
  return list;
}

int ReadEnum(const Json& j, std::type_index type) {
  const EnumInfo* info = Registry::Get().FindEnum(type);
  if (!info) throw FieldError(std::string("unregistered enumeration ") + type.name());
  if (j.is_number_integer()) {
    for (auto& [n, v] : info->values)
      if (v == j.get<int>()) return v;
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

void ReadStruct(const Json& j, void* instance, std::type_index type, LinkContext& links) {
  const TypeInfo& info = StructType(type);
  if (!j.is_object()) Mismatch(("an object of " + info.name + " fields").c_str(), j);
  for (auto& [key, value] : j.items()) {
    const FieldInfo* field = info.FindField(key);
    if (!field) throw FieldError("unknown field \"" + key + "\" of " + info.name);
    try {
      field->set(instance, value, links);
    } catch (const FieldError& e) {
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

static std::string PathOf(const Json& j) {
  if (!j.is_string()) Mismatch("a path string", j);
  return j.get<std::string>();
}

SceneObject* ResolveObject(const Json& j, LinkContext& links) {
  const std::string path = PathOf(j);
  const std::string objectPath = path.substr(0, path.find('#'));
  SceneObject* object = links.FindObject(objectPath);
  if (!object && !links.Unbound(objectPath))
    throw FieldError("dangling reference: no object at " + path);
  return object;
}

Component* ResolveComponent(const Json& j, LinkContext& links, std::type_index type) {
  const std::string path = PathOf(j);
  SceneObject* object = ResolveObject(j, links);
  if (!object) return nullptr;
  const size_t hash = path.find('#');
  const std::string named = hash == std::string::npos ? "" : path.substr(hash + 1);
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

Json WritePath(const Object* target) {
  if (!target) return nullptr;
  if (auto* o = dynamic_cast<const SceneObject*>(target)) return o->Path();
  if (auto* c = dynamic_cast<const Component*>(target)) {
    const TypeInfo* t = Registry::Get().TypeOf(*c);
    return c->gameObject().Path() + "#" + (t ? t->name : "?");
  }
  if (auto* a = dynamic_cast<const Asset*>(target)) return a->contentPath();
  return "?";
}

}  // namespace engine::codec
