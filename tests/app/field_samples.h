#pragma once
// Distinctive values for registered fields, and the world and content they point into,
// so every field can be written, dumped and read back the way content and the state
// dump do.
#include <map>
#include <memory>
#include <string>

#include "engine/reflect/json.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/world.h"

namespace test {

class FieldSamples : public engine::LinkContext {
 public:
  // `chosen`: values by "Type.field" for fields whose value must name something real
  // (a resource file, a parameter the animator controller declares).
  FieldSamples(engine::World& world, std::map<std::string, engine::Json> chosen)
      : world_(world), chosen_(std::move(chosen)) {}

  // A value of the field's kind that differs from `current` where the kind allows.
  engine::Json Sample(const engine::TypeInfo& owner, const engine::FieldInfo& field,
                      const engine::Json& current);

  // An inactive object carrying a fresh component of `type`, so no hook of it runs.
  engine::Component* Attach(const engine::TypeInfo& type, const std::string& objectName);

  engine::SceneObject* FindObject(const std::string& path) override;
  engine::Object* LoadAsset(const std::string& path) override;
  std::shared_ptr<const engine::TemplateData> LoadTemplate(const std::string& path) override;
  // Enough scenes for any sample build index.
  int SceneCount() override { return 8; }

 private:
  engine::Json Value(const std::string& typeName, std::type_index subject,
                     const engine::Json& current);
  engine::Json Reference(std::type_index target);
  engine::Json Struct(const engine::TypeInfo& type, const engine::Json& current);
  engine::Json Enum(std::type_index type, const engine::Json& current);
  engine::Json Binding();
  // The first registered type that is `base` or derives from it and can be made.
  const engine::TypeInfo* Instantiable(const engine::TypeInfo& base) const;

  engine::World& world_;
  std::map<std::string, engine::Json> chosen_;
  std::map<std::string, engine::SceneObject*> objects_;
  std::map<std::string, std::unique_ptr<engine::Object>> assets_;
};

}  // namespace test
