#include "levels/level_template_check.h"

#include <nlohmann/json.hpp>

#include <typeindex>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/fall_guard.h"
#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_info.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/cut_scene_manager.h"
#include "gameplay/level_manager.h"
#include "gameplay/path_draw_script.h"
#include "levels/blast_and_destroy.h"
#include "levels/broken_starlight_manager.h"
#include "levels/pathof_light_manager.h"
#include "levels/practice_level_manager.h"
#include "levels/shimmering_stream.h"
#include "levels/test_script.h"
#include "levels/whispering_manager.h"
#include "levels/witch_ai_manager.h"
#include "levels/witch_trick_manager.h"

namespace {
using engine::CheckContext;
using engine::ComponentData;
using engine::ObjectData;
using engine::TemplateData;

// Every level script, with the fields naming its start marks and, for a level that
// steers the guidance path, the field naming the path's end (else null).
struct LevelScript {
  std::type_index type;
  std::vector<const char*> startMarks;
  const char* pathTarget;
};

const std::vector<LevelScript>& LevelScripts() {
  static const std::vector<LevelScript> scripts = {
      {typeid(PracticeLevelManager), {"PlayerPos", "HorsePos"}, "DestinationTarget"},
      // The stream level: the rider crosses alone, without the guidance path.
      {typeid(ShimmeringStream), {"PlayerPos", "HorsePos"}, nullptr},
      {typeid(BrokenStarlightManager), {"PlayerPos", "HorsePos"}, "DestinationTarget"},
      // The witch level: the rider walks to the house, without the guidance path.
      {typeid(WitchTrickManager), {"PlayerPos", "HorsePos"}, nullptr},
      // The glowing path and the stardust trail: both lead the path to the horse.
      {typeid(PathofLightManager), {"PlayerPos", "HorsePos"}, "DestinationTarget"},
      {typeid(WhisperingManager), {"PlayerPos", "HorsePos"}, "DestinationTarget"},
  };
  return scripts;
}

struct Found {
  const ObjectData* object;
  const ComponentData* component;
};

// Components of `type` in the tree, in the order the game's search meets them.
void Collect(const ObjectData& object, const engine::TypeInfo& type, std::vector<Found>& out) {
  const ObjectData& contents = engine::Contents(object);
  for (const ComponentData& component : contents.components)
    if (component.type && component.type->IsA(type)) out.push_back({&object, &component});
  for (const ObjectData& child : contents.children) Collect(child, type, out);
}

std::vector<Found> Find(const ObjectData& root, std::type_index type) {
  std::vector<Found> found;
  if (const engine::TypeInfo* info = engine::Registry::Get().Find(type))
    Collect(root, *info, found);
  return found;
}

std::string Text(const engine::Json& value) {
  return value.is_string() ? value.get<std::string>() : "";
}

void CheckScript(const LevelScript& script, const Found& at, const TemplateData& level,
                 CheckContext& context) {
  for (const char* mark : script.startMarks)
    if (!engine::FindByPath(level.root, Text(at.component->fields.value(mark, engine::Json()))))
      context.Fault(level.file, at.object->path, mark,
                    "must name a start mark inside the level template");
  if (!script.pathTarget) return;
  const std::string target = Text(at.component->fields.value(script.pathTarget, engine::Json()));
  const ObjectData* end = engine::FindByPath(level.root, target);
  if (!end || !engine::Carries(*end, typeid(PathDrawScript)))
    context.Fault(level.file, at.object->path, script.pathTarget,
                  "must name an object of the level template carrying PathDrawScript: the "
                  "guidance path ends there");
}

void CheckLevelScripts(const TemplateData& level, CheckContext& context) {
  std::vector<std::pair<const LevelScript*, Found>> scripts;
  for (const LevelScript& script : LevelScripts())
    for (const Found& found : Find(level.root, script.type)) scripts.emplace_back(&script, found);
  if (scripts.size() != 1)
    return context.Fault(
        level.file, level.root.path, "components",
        "a level template needs exactly one level script, found " + std::to_string(scripts.size()));
  CheckScript(*scripts[0].first, scripts[0].second, level, context);
}

const char* CutSceneRole(size_t index) {
  static const char* roles[] = {"the start-up cut scene", "the level-complete cut scene",
                                "the level-failed cut scene"};
  return roles[index];
}

// Cut scenes 1 and 2 end every level; 0 opens it when the row asks for it.
void CheckCutScenes(const TemplateData& level, const LevelManager& row, CheckContext& context) {
  const auto managers = Find(level.root, typeid(CutSceneManager));
  if (managers.empty())
    return context.Fault(level.file, level.root.path, "components",
                         "a level template needs a CutSceneManager: its level ends through "
                         "cut scenes 1 and 2");
  const Found& manager = managers.front();
  const engine::Json scenes = manager.component->fields.value("AllCutScenes", engine::Json());
  for (size_t index = row.IsCutSceneEnableAtStartUp ? 0 : 1; index <= 2; ++index) {
    const bool listed = scenes.is_array() && index < scenes.size();
    const ObjectData* scene =
        listed ? engine::FindByPath(level.root, Text(scenes[index])) : nullptr;
    if (!scene || !engine::Carries(*scene, typeid(CutSceneController)))
      context.Fault(level.file, manager.object->path, "AllCutScenes",
                    "entry " + std::to_string(index) + " must be " + CutSceneRole(index) +
                        ", an object of the level template carrying CutSceneController");
  }
}

// Every level has a net below it, and each point it brings a fallen character back to
// lies inside the level.
void CheckFallGuard(const TemplateData& level, CheckContext& context) {
  const auto guards = Find(level.root, typeid(engine::FallGuard));
  if (guards.empty())
    return context.Fault(level.file, level.root.path, "components",
                         "a level template needs a FallGuard: without one a fall out of the "
                         "world never ends");
  for (const Found& guard : guards) {
    const engine::Json respawns = guard.component->fields.value("respawns", engine::Json());
    if (!respawns.is_array()) continue;
    for (size_t i = 0; i < respawns.size(); ++i)
      if (!engine::FindByPath(level.root, Text(respawns[i].value("point", engine::Json()))))
        context.Fault(level.file, guard.object->path, "respawns",
                      "entry " + std::to_string(i) +
                          ": the point must be an object inside the level template");
  }
}
// The net blast plays its sound through the Broken Starlight level's script and hides
// the whole net beside it (child 2 of the object it hangs under).
void CheckNetBlasts(const TemplateData& level, CheckContext& context) {
  const auto blasts = Find(level.root, typeid(BlastAndDestroy));
  if (blasts.empty()) return;
  const engine::TypeInfo* starlight = engine::Registry::Get().Find("BrokenStarlightManager");
  std::vector<Found> scripts;
  if (starlight) Collect(level.root, *starlight, scripts);
  for (const Found& blast : blasts) {
    if (scripts.empty())
      context.Fault(level.file, blast.object->path, "components",
                    "BlastAndDestroy belongs to the Broken Starlight level: its template needs "
                    "a BrokenStarlightManager");
    const std::string& path = blast.object->path;
    const ObjectData* parent = engine::FindByPath(level.root, path.substr(0, path.rfind('/')));
    if (!parent || !engine::ChildAt(*parent, 2))
      context.Fault(level.file, path, "components",
                    "BlastAndDestroy hides child 2 of the object it hangs under, which has none");
  }
}

// A walker steers the navigation agent on its own object.
void CheckWalkers(const TemplateData& level, CheckContext& context) {
  for (const Found& walker : Find(level.root, typeid(TestScript)))
    if (!engine::Carries(*walker.object, typeid(engine::NavAgent)))
      context.Fault(level.file, walker.object->path, "components",
                    "TestScript steers a NavAgent on its own object, which has none");
}

// The witch level plays the door's opening and the witch in the room through their
// animators.
void CheckWitchTrick(const TemplateData& level, CheckContext& context) {
  for (const Found& script : Find(level.root, typeid(WitchTrickManager)))
    for (const char* field : {"DoorAnimation", "Witch2"}) {
      const std::string path = Text(script.component->fields.value(field, engine::Json()));
      const ObjectData* object = engine::FindByPath(level.root, path);
      if (object && !engine::Carries(*object, typeid(engine::Animator)))
        context.Fault(level.file, script.object->path, field,
                      "must name an object carrying an Animator, which " + path + " lacks");
    }
}

// A guiding witch walks with the agent on her own object, shows it through her animator
// and is held still by her rigid body while she waves.
void CheckWitches(const TemplateData& level, CheckContext& context) {
  const std::pair<std::type_index, const char*> needs[] = {
      {typeid(engine::NavAgent), "NavAgent"},
      {typeid(engine::Animator), "Animator"},
      {typeid(engine::Rigidbody), "Rigidbody"}};
  for (const Found& witch : Find(level.root, typeid(WitchAIManager)))
    for (const auto& [type, name] : needs)
      if (!engine::Carries(*witch.object, type))
        context.Fault(level.file, witch.object->path, "components",
                      std::string("WitchAIManager needs a ") + name + " on its own object");
}

// The Whispering level's win opens the flower's animator, and its failure hides child 0
// and shows child 1 of the failure set: both props belong to the level.
void CheckWhisperingProps(const TemplateData& level, CheckContext& context) {
  for (const Found& script : Find(level.root, typeid(WhisperingManager))) {
    const auto prop = [&](const char* field) {
      return engine::FindByPath(level.root,
                                Text(script.component->fields.value(field, engine::Json())));
    };
    const ObjectData* flower = prop("Flower");
    if (!flower || !engine::Carries(*flower, typeid(engine::Animator)))
      context.Fault(level.file, script.object->path, "Flower",
                    "must name an object of the level template carrying an Animator: the "
                    "flower opens at the win");
    const ObjectData* failed = prop("FailedObjects");
    if (!failed || !engine::ChildAt(*failed, 1))
      context.Fault(level.file, script.object->path, "FailedObjects",
                    "must name an object of the level template with two children: the failure "
                    "hides the first and shows the second");
  }
}
}  // namespace

void CheckLevelTemplates(const engine::CheckedFields& gameManager, CheckContext& context) {
  const engine::Json& rows = gameManager.value("LevelManager");
  if (!rows.is_array()) return;
  for (const engine::Json& path : rows) {
    if (!path.is_string() || path.get<std::string>().empty()) continue;
    const auto* row =
        dynamic_cast<const LevelManager*>(context.library().LoadAsset(path.get<std::string>()));
    if (!row || !row->levelPreb) continue;  // an unset template is a required-field fault
    CheckLevelScripts(*row->levelPreb.data(), context);
    CheckCutScenes(*row->levelPreb.data(), *row, context);
    CheckFallGuard(*row->levelPreb.data(), context);
    CheckNetBlasts(*row->levelPreb.data(), context);
    CheckWalkers(*row->levelPreb.data(), context);
    CheckWitchTrick(*row->levelPreb.data(), context);
    CheckWitches(*row->levelPreb.data(), context);
    CheckWhisperingProps(*row->levelPreb.data(), context);
  }
}
