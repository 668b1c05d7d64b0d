/*
 * Searches an item's JSON fields, at any depth, for event bindings that call ButtonsClicked, and
 * reports a fault when the command string is one the receiver does not know. The receiver's type
 * comes from the binding or from its target's components, then selects a row of the handler table,
 * whose function answers for that type. A binding whose target, argument or handler cannot be
 * settled is passed over without a fault.
 */
#include "gameplay/button_command_check.h"

#include <nlohmann/json.hpp>

#include <typeindex>
#include <vector>

#include "engine/content/object_data.h"
#include "engine/reflect/type_info.h"
#include "frontend/main_menue_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/tutorial_game_play.h"

namespace {
using engine::Json;

constexpr const char* kHandler = "ButtonsClicked";

// Pairs a handler type with the static function that knows its commands, so no instance is needed
// to ask.
struct Handler {
  std::type_index type;
  bool (*knows)(const std::string& command);
};

const std::vector<Handler>& Handlers() {
  static const std::vector<Handler> handlers = {
      {typeid(GameManager), &GameManager::KnowsCommand},
      {typeid(TutorialGamePlay), &TutorialGamePlay::KnowsCommand},
      {typeid(MainMenueManager), &MainMenueManager::KnowsCommand},
  };
  return handlers;
}

// The type whose ButtonsClicked a binding reaches: its named component, else the
// first component of the target offering the operation.
const engine::TypeInfo* HandlerType(const engine::ObjectData& target, const Json& binding) {
  // The result may be null for a name the registry does not hold; CheckBinding tests for that
  // before using it.
  if (binding.contains("component") && binding["component"].is_string())
    return engine::Registry::Get().Find(binding["component"].get<std::string>());
  for (const auto& component : engine::Contents(target).components)
    if (component.type && component.type->FindOperation(kHandler)) return component.type;
  return nullptr;
}

const Handler* HandlerOf(const engine::TypeInfo& type) {
  // IsA lets a type derived from a listed handler match too, and the first matching row wins.
  for (const Handler& handler : Handlers()) {
    const engine::TypeInfo* info = engine::Registry::Get().Find(handler.type);
    if (info && type.IsA(*info)) return &handler;
  }
  return nullptr;
}

void CheckBinding(const Json& binding, const std::string& field, const engine::CheckedFields& item,
                  engine::CheckContext& context) {
  const std::string target = binding["target"].get<std::string>();
  const engine::ObjectData* object = item.Find(target);
  if (!object || !binding.contains("arg") || !binding["arg"].is_string()) return;
  const engine::TypeInfo* type = HandlerType(*object, binding);
  const Handler* handler = type ? HandlerOf(*type) : nullptr;
  const std::string command = binding["arg"].get<std::string>();
  // A handler is found only through a type, so type is not null wherever its name is read here.
  if (handler && !handler->knows(command))
    context.Fault(item, field,
                  "sends " + engine::Quoted(command) + " to " + type->name + "." + kHandler +
                      " of " + engine::Quoted(target) + ", which knows no such command");
}

// Bindings sit in events, and in lists of structs holding events (event triggers).
void Scan(const Json& value, const std::string& field, const engine::CheckedFields& item,
          engine::CheckContext& context) {
  // A matching binding ends the descent. Nested values keep the outermost field's name, so a fault
  // inside a list of event triggers is reported under the field that holds the list.
  if (value.is_object() && value.contains("op") && value["op"] == kHandler &&
      value.contains("target") && value["target"].is_string())
    return CheckBinding(value, field, item, context);
  if (value.is_object() || value.is_array())
    for (const Json& inner : value) Scan(inner, field, item, context);
}
}  // namespace

void CheckButtonCommands(const engine::CheckedFields& item, engine::CheckContext& context) {
  for (const auto& [field, value] : item.fields.items()) Scan(value, field, item, context);
}
