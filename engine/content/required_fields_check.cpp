/*
 * Walks an item's fields along its reflected type and reports the required ones that content
 * leaves unset. CheckRequiredFields starts at the top with an empty prefix; CheckFields then calls
 * itself for nested structs, growing the prefix so that a fault names the full dotted path.
 */
#include "engine/content/required_fields_check.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/type_info.h"

namespace engine {
namespace {
const Json kAbsent;
const Json kNoFields = Json::object();

// Zero and false count as set, and so does an empty object. A list is unset as soon as one entry
// is, at whatever depth: ["a", ""] fails.
bool Unset(const Json& value) {
  if (value.is_null()) return true;
  if (value.is_string()) return value.get<std::string>().empty();
  if (value.is_array()) {
    if (value.empty()) return true;
    for (const Json& item : value)
      if (Unset(item)) return true;
  }
  return false;
}

void CheckFields(const TypeInfo& type, const Json& fields, const std::string& prefix,
                 const CheckedFields& item, CheckContext& context) {
  for (const FieldInfo* field : type.AllFields()) {
    const auto it = fields.find(field->name);
    const Json& value = it == fields.end() ? kAbsent : *it;
    if (field->required && Unset(value))
      context.Fault(item, prefix + field->name, "must be set: the game uses it without a check");
    // A struct left out still holds required fields, all of them unset.
    if (field->structType == typeid(void) || !(value.is_object() || value.is_null())) continue;
    // A struct type the registry does not know is passed over.
    if (const TypeInfo* nested = Registry::Get().Find(field->structType))
      CheckFields(*nested, value.is_null() ? kNoFields : value, prefix + field->name + ".", item,
                  context);
  }
}
}  // namespace

void CheckRequiredFields(const CheckedFields& item, CheckContext& context) {
  CheckFields(item.type, item.fields, "", item, context);
}

}  // namespace engine
