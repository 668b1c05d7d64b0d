/*
 * Checks that each character template named by the game manager has the objects and components the
 * game reaches by child position. A table of slots gives each place as a path of child indices,
 * with the components required there. Each slot is walked from the template's root, and a missing
 * object is remembered so that the slots below it are not reported as well. The rider's Health
 * stat is looked up separately at the end.
 */
#include "gameplay/character_layout_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <typeindex>
#include <vector>

#include "engine/anim/ai_control.h"
#include "engine/anim/animal_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/mount_trigger.h"
#include "engine/anim/stats.h"
#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/reflect/type_info.h"
#include "gameplay/player_controller.h"

namespace {
using engine::ObjectData;

// One object of the layout: where it sits (child indices from the template's root),
// what it is to the game, and what it has to carry.
struct Slot {
  // For example, {1, 0, 3} is the root's second child, then that object's first child, then that
  // one's fourth.
  std::vector<size_t> at;
  const char* role;
  std::vector<std::type_index> carries;
  bool startsInactive = false;
};

// Parents have to stand before their descendants: a missing parent is recorded when its own row is
// checked, and only the rows after it can be skipped for it.
const std::vector<Slot>& Layout() {
  using namespace engine;
  static const std::vector<Slot> slots = {
      {{0}, "the rider", {typeid(AnimalController), typeid(Stats), typeid(PlayerController)}},
      {{0, 2}, "the rider's AI control object", {typeid(AIControl)}},
      {{1}, "the horse", {typeid(AnimalController), typeid(Animator)}},
      {{1, 0}, "the horse's body", {}},
      // Activating it starts the horse's walk, so it waits inactive for its level.
      {{1, 0, 1}, "the horse's AI control object", {typeid(AIControl)}, true},
      {{1, 0, 3}, "the horse's riding option", {typeid(MountTrigger)}},
  };
  return slots;
}

// Looks through every Stats component of the object, derived types included, for an entry with
// exactly this name.
bool HasStat(const ObjectData& rider, const std::string& name) {
  const engine::TypeInfo* stats = engine::Registry::Get().Find(typeid(engine::Stats));
  for (const auto& component : engine::Contents(rider).components) {
    if (!component.type || !component.type->IsA(*stats) || !component.fields.contains("stats"))
      continue;
    for (const auto& stat : component.fields["stats"])
      if (stat.is_object() && stat.value("name", "") == name) return true;
  }
  return false;
}

// False when the slot's object is missing, so the slots beneath it are not reported
// again.
bool CheckSlot(const Slot& slot, const ObjectData& root, const std::string& file,
               engine::CheckContext& context) {
  const ObjectData* at = &root;
  for (size_t index : slot.at) {
    const ObjectData* child = engine::ChildAt(*at, index);
    if (!child) {
      // The fault is placed on the last object that was found. With no fourth child under the
      // horse's body, slot {1, 0, 3} is reported at the body as child 3.
      context.Fault(file, at->path, "children",
                    "child " + std::to_string(index) + " must be " + slot.role +
                        ": the game takes it by position");
      return false;
    }
    at = child;
  }
  // A missing component is a fault but not a missing object, so the walk still returns true and
  // the deeper slots are checked.
  for (std::type_index type : slot.carries)
    if (!engine::Carries(*at, type))
      context.Fault(file, at->path, "components",
                    std::string(slot.role) + " must carry " + engine::TypeName(type));
  if (slot.startsInactive && at->active)
    context.Fault(file, at->path, "active",
                  std::string(slot.role) + " must start inactive: a level activates it");
  return true;
}

// True when a missing path is a prefix of the slot's path: {1} covers {1, 0} and {1, 0, 3} but not
// {0, 2}. The size test comes first, so std::equal does not read past the end of a shorter slot
// path.
bool Beneath(const Slot& slot, const std::vector<std::vector<size_t>>& missing) {
  for (const auto& gone : missing)
    if (gone.size() <= slot.at.size() && std::equal(gone.begin(), gone.end(), slot.at.begin()))
      return true;
  return false;
}

void CheckCharacter(const engine::TemplateData& character, engine::CheckContext& context) {
  std::vector<std::vector<size_t>> missing;
  for (const Slot& slot : Layout())
    if (!Beneath(slot, missing) && !CheckSlot(slot, character.root, character.file, context))
      missing.push_back(slot.at);
  // A missing rider has already been reported through slot {0}, so the stat is asked for only when
  // the rider exists.
  const ObjectData* rider = engine::ChildAt(character.root, 0);
  if (rider && !HasStat(*rider, "Health"))
    context.Fault(character.file, rider->path, "stats",
                  "the rider needs a stat named \"Health\": its death is read from it");
}
}  // namespace

void CheckCharacterLayout(const engine::CheckedFields& gameManager, engine::CheckContext& context) {
  const engine::Json& players = gameManager.value("AllPlayers");
  if (!players.is_array()) return;
  // Entries that are empty or not strings name no template and are skipped here.
  for (const engine::Json& path : players)
    if (path.is_string() && !path.get<std::string>().empty())
      CheckCharacter(*context.library().LoadTemplate(path.get<std::string>()), context);
}
