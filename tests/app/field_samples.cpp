/*
 * Makes up JSON values for registered fields and, on demand, the objects and assets those values
 * name. Sample prefers a chosen value and otherwise asks Value, which recurses through optionals,
 * lists and structs. What Reference and Binding create is kept in objects_ and assets_, where
 * FindObject and LoadAsset look it up. A field's setter must therefore be given the same
 * FieldSamples that made its value.
 */
#include "field_samples.h"

#include <nlohmann/json.hpp>

#include "engine/content/object_data.h"
#include "engine/reflect/asset.h"
#include "engine/scene/component.h"

namespace test {
using engine::Json;
using engine::Registry;
using engine::TypeInfo;

Json FieldSamples::Sample(const TypeInfo& owner, const engine::FieldInfo& field,
                          const Json& current) {
  // A chosen value is returned as it is, even if the field already holds it. Struct comes back
  // through here for its members, so a key such as "FootfallGait.clip" also works when that struct
  // sits inside another type.
  if (auto it = chosen_.find(owner.name + "." + field.name); it != chosen_.end()) return it->second;
  return Value(field.typeName, field.subject, current);
}

Json FieldSamples::Value(const std::string& typeName, std::type_index subject,
                         const Json& current) {
  if (typeName == "bool") return current.is_boolean() ? !current.get<bool>() : true;
  if (typeName == "int") return current == 3 ? 4 : 3;
  // Both numbers are exact in binary, so a value read from a float field compares equal to the
  // double written here.
  if (typeName == "float") return current == 0.625 ? 0.375 : 0.625;
  if (typeName == "string") return current == "sample" ? "other sample" : "sample";
  if (typeName == "vec2") return {1.5, -2.5};
  if (typeName == "vec3") return {1.5, -2.5, 3.25};
  if (typeName == "color") return {0.25, 0.5, 0.75, 0.5};
  if (typeName == "rotation") return {10, 20, 30};
  if (typeName == "enum") return Enum(subject, current);
  if (typeName == "reference") return Reference(subject);
  if (typeName == "template") return "templates/sample.json";
  if (typeName == "event") return Json::array({Binding()});
  if (typeName == "struct") return Struct(*Registry::Get().Find(subject), current);
  // An absent optional value gets one; a present one another of its kind.
  if (typeName.rfind("optional<", 0) == 0)
    return Value(typeName.substr(9, typeName.size() - 10), subject, current);
  // What stands between the outer brackets is the item's kind: "list<optional<int>>" leaves
  // "optional<int>", which Value takes apart in turn.
  if (typeName.rfind("list<", 0) == 0) {
    // A fixed-size list keeps its size.
    const std::string item = typeName.substr(5, typeName.size() - 6);
    Json list = Json::array();
    const size_t size = current.is_array() && !current.empty() ? current.size() : 2;
    // Items are made against null, not against the item they replace, so a list<int> of four
    // becomes 3, 3, 3, 3.
    for (size_t i = 0; i < size; ++i) list.push_back(Value(item, subject, nullptr));
    return list;
  }
  throw std::logic_error("no sample for a field of kind " + typeName);
}

// Searches from the last entry back: of A, B, C, a field at A gets C and a field at C gets B. If
// the current entry is the only one, it is given again.
Json FieldSamples::Enum(std::type_index type, const Json& current) {
  const engine::EnumInfo& info = *Registry::Get().FindEnum(type);
  for (auto it = info.values.rbegin(); it != info.values.rend(); ++it)
    if (it->first != current) return it->first;
  return info.values.front().first;
}

Json FieldSamples::Struct(const TypeInfo& type, const Json& current) {
  Json out = Json::object();
  for (const engine::FieldInfo* f : type.AllFields())
    out[f->name] = Sample(type, *f, current.is_object() ? current.value(f->name, Json()) : Json());
  return out;
}

// Each target type gets one sample, made at the first request and shared by later ones. A
// component is named as "/Sample X#X", while objects_ holds the object's path without the "#X". A
// type that nothing registered can stand for gives null.
Json FieldSamples::Reference(std::type_index target) {
  if (target == typeid(engine::SceneObject)) {
    if (!objects_.count("/Sample Object"))
      objects_["/Sample Object"] = world_.CreateObject("Sample Object");
    return "/Sample Object";
  }
  const TypeInfo* concrete = Instantiable(*Registry::Get().Find(target));
  if (!concrete) return nullptr;
  if (concrete->createAsset) {
    const std::string path = "assets/sample_" + concrete->name + ".json";
    if (!assets_.count(path)) {
      // Entered in the map before its fields are sampled: an asset with a reference to its own
      // type then finds this entry instead of making another without end. Map references stay
      // valid while nested samples add entries.
      auto& asset = assets_[path] = concrete->createAsset();
      static_cast<engine::Asset&>(*asset).SetContentPath(path);
      for (const engine::FieldInfo* f : concrete->AllFields())
        f->set(asset.get(), Sample(*concrete, *f, f->get(asset.get())), *this);
    }
    return path;
  }
  const std::string name = "Sample " + concrete->name;
  if (!objects_.count("/" + name)) Attach(*concrete, name);
  return "/" + name + "#" + concrete->name;
}

// A component's own operation on a named component, so the binding's target and its
// component both have to survive the trip.
Json FieldSamples::Binding() {
  const TypeInfo& concrete = *Instantiable(*Registry::Get().Find(typeid(engine::Component)));
  const std::string path = "/Sample Events";
  if (!objects_.count(path)) Attach(concrete, "Sample Events");
  return {{"target", path}, {"component", concrete.name}, {"op", "SetEnabled"}, {"arg", false}};
}

const TypeInfo* FieldSamples::Instantiable(const TypeInfo& base) const {
  for (const auto& t : Registry::Get().types())
    if (t->IsA(base) && (t->createComponent || t->createAsset)) return t.get();
  return nullptr;
}

engine::Component* FieldSamples::Attach(const TypeInfo& type, const std::string& objectName) {
  engine::SceneObject* object = world_.CreateObject(objectName);
  // Must come before the component is attached, or its hooks could run.
  object->SetActive(false);
  // Reference and Binding test for "/" plus the object's name, so Path() has to give just that for
  // a second request to find the object.
  objects_[object->Path()] = object;
  return object->Attach(type.createComponent());
}

engine::SceneObject* FieldSamples::FindObject(const std::string& path) {
  auto it = objects_.find(path);
  return it == objects_.end() ? nullptr : it->second;
}

// An unknown path throws here, whereas FindObject returns null. The asset stays owned by assets_,
// so the pointer is good only as long as this object lives.
engine::Object* FieldSamples::LoadAsset(const std::string& path) {
  auto it = assets_.find(path);
  if (it == assets_.end()) throw engine::FieldError("no sample asset " + path);
  return it->second.get();
}

// Any path gets an otherwise untouched template that knows its file, so the sample path needs no
// real file behind it.
std::shared_ptr<const engine::TemplateData> FieldSamples::LoadTemplate(const std::string& path) {
  auto data = std::make_shared<engine::TemplateData>();
  data->file = path;
  return data;
}

}  // namespace test
