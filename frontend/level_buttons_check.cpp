/*
 * Builds a content check that matches the children of a menu's button parent against the rows of a
 * level table. The returned function ignores items of other types, resolves the parent, looks for
 * the table in the raw scene JSON and hands each child to CheckButton. Problems are added to the
 * context as faults, so one bad button does not hide the next.
 */
#include "frontend/level_buttons_check.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/reflect/type_info.h"
#include "engine/ui/button.h"

namespace {
using engine::Json;

struct Table {
  std::string file;
  size_t rows = 0;
};

// A missing key or a non-array value yields a shared empty list, so callers can loop without
// testing. Otherwise the reference points into `object` and lives only as long as it does.
const Json& ListAt(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : empty;
}

// The first component of `type` in a scene file's objects, read as written.
const Json* FindComponent(const Json& object, const std::string& type) {
  if (!object.is_object()) return nullptr;
  for (const Json& component : ListAt(object, "components"))
    if (component.is_object() && component.value("type", "") == type) return &component;
  // The search goes depth first: an object's own components come before its children's.
  for (const Json& child : ListAt(object, "children"))
    if (const Json* found = FindComponent(child, type)) return found;
  return nullptr;
}

// The level table is in whichever scene of the build list holds its component.
bool FindTable(const LevelButtonsRule& rule, engine::ContentLibrary& library, Table& table) {
  for (const std::string& file : library.sceneFiles()) {
    const Json scene = library.ReadJson(file);
    for (const Json& root : ListAt(scene, "objects"))
      if (const Json* component = FindComponent(root, rule.tableType)) {
        const auto fields = component->find("fields");
        const Json rows = fields != component->end() && fields->is_object()
                              ? fields->value(rule.tableField, Json())
                              : Json();
        // The file name and row count are copied out because `component` points into `scene`,
        // which ends with this iteration. A table whose field is missing or no list still counts
        // as found, with 0 rows.
        table = {file, rows.is_array() ? rows.size() : 0};
        return true;
      }
  }
  return false;
}

// `level` is the child's position from zero: with 10 rows, children 0 to 9 pass and child 10 is a
// fault. A null `table` skips only the row test.
void CheckButton(const engine::ObjectData& button, size_t level, const Table* table,
                 const engine::CheckedFields& menu, engine::CheckContext& context) {
  if (!engine::Carries(button, typeid(engine::Button)))
    context.Fault(menu.file, button.path, "components", "a level button must carry Button");
  if (!engine::ChildAt(button, 0) || !engine::ChildAt(button, 1))
    context.Fault(menu.file, button.path, "children",
                  "a level button needs its number label at child 0 and its lock at child 1");
  if (table && level >= table->rows)
    context.Fault(menu.file, button.path, "children",
                  "level button " + std::to_string(level) + " has no row in the level table (" +
                      std::to_string(table->rows) + " rows in " + table->file + ")");
}
}  // namespace

engine::ContentCheck LevelButtonsCheck(LevelButtonsRule rule) {
  // The rule is captured by copy because the returned function outlives this call.
  return [rule](const engine::CheckedFields& item, engine::CheckContext& context) {
    const engine::TypeInfo* menuType = engine::Registry::Get().Find(rule.menuType);
    if (!menuType || !item.type.IsA(*menuType)) return;
    const Json& parentPath = item.value(rule.parentField);
    const engine::ObjectData* parent =
        parentPath.is_string() ? item.Find(parentPath.get<std::string>()) : nullptr;
    if (!parent) return;  // an unset parent is a required-field fault
    Table table;
    const bool hasTable = FindTable(rule, context.library(), table);
    const auto& buttons = engine::Contents(*parent).children;
    for (size_t level = 0; level < buttons.size(); ++level)
      CheckButton(buttons[level], level, hasTable ? &table : nullptr, item, context);
  };
}
