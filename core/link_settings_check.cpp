/*
 * Walks all the fields of the item's type and reports a fault for each marked link that
 * Url::Checked turns into an empty string.
 */
#include "core/link_settings_check.h"

#include <nlohmann/json.hpp>

#include "engine/platform/url_opener.h"
#include "engine/reflect/type_info.h"

void CheckLinkSettings(const engine::CheckedFields& item, engine::CheckContext& context) {
  for (const engine::FieldInfo* field : item.type.AllFields()) {
    if (!field->link) continue;
    const engine::Json& value = item.value(field->name);
    // A value that is not a string is checked as an empty link.
    const std::string link = value.is_string() ? value.get<std::string>() : "";
    if (engine::Url::Checked(link).empty())
      context.Fault(item, field->name,
                    engine::Quoted(link) + " is not a link the game opens: http, https or market");
  }
}
