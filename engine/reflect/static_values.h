#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/json.h"

namespace engine {

// Named static values of the game shown in the state dump ("SaveDataManager.CurrentLevel").
namespace StaticValues {
void Register(const std::string& name, std::function<Json()> read);
// name -> value, in registration order.
std::vector<std::pair<std::string, Json>> ReadAll();
}  // namespace StaticValues

}  // namespace engine
