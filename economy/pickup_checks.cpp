/*
 * Checks pickups and collectable sets as content data, without live components, and reports each
 * mismatch to the check context as a fault.
 */
#include "economy/pickup_checks.h"

#include <nlohmann/json.hpp>

#include "economy/collectable.h"
#include "engine/content/object_data.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_info.h"

namespace {
// One matching component is enough. IsA lets types derived from Collider count, and a collider
// whose isTrigger is left out is taken as a plain one, which does not pass.
bool HasTrigger(const engine::ObjectData& object) {
  const engine::TypeInfo* collider = engine::Registry::Get().Find(typeid(engine::Collider));
  for (const auto& component : engine::Contents(object).components)
    if (component.type && collider && component.type->IsA(*collider) &&
        component.fields.value("isTrigger", false))
      return true;
  return false;
}
}  // namespace

void CheckPickupTrigger(const engine::CheckedFields& pickup, engine::CheckContext& context) {
  if (pickup.object && !HasTrigger(*pickup.object))
    context.Fault(pickup.file, pickup.object->path, "components",
                  pickup.type.name +
                      " must sit beside a trigger collider: riding into it picks "
                      "it up");
}

void CheckCollectableSet(const engine::CheckedFields& controller, engine::CheckContext& context) {
  const engine::Json& items = controller.value("AllCollectables");
  // A value that is not an array is passed over here without a fault.
  if (!items.is_array()) return;
  for (const engine::Json& entry : items) {
    if (!entry.is_string()) continue;
    const engine::ObjectData* item = controller.Find(entry.get<std::string>());
    // Faults only an entry that resolves to an object lacking a Collectable; entries that are not
    // strings or are not found are skipped.
    if (item && !engine::Carries(*item, typeid(Collectable)))
      context.Fault(controller, "AllCollectables",
                    "the set lists " + item->path + ", which carries no Collectable");
  }
}
