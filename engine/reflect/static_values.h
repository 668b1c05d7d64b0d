#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

// Named static values of the game shown in the state dump ("SaveDataManager.CurrentLevel"),
// kept by the registry.
namespace StaticValues {
// Throws RegistryError for a name registered before.
void Register(const std::string& name, std::function<Json()> read);
// name -> value, in registration order.
std::vector<std::pair<std::string, Json>> ReadAll();
}  // namespace StaticValues

}  // namespace engine
