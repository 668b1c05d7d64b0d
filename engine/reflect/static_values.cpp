/*
 * Hands named readers to the current registry and runs them anew on each read, so whatever a
 * reader captures must outlive its registration.
 */
#include "engine/reflect/static_values.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/type_info.h"

namespace engine::StaticValues {

void Register(const std::string& name, std::function<Json()> read) {
  Registry::Get().AddStaticValue(name, std::move(read));
}

std::vector<std::pair<std::string, Json>> ReadAll() {
  std::vector<std::pair<std::string, Json>> values;
  for (auto& [n, r] : Registry::Get().staticValues()) values.emplace_back(n, r());
  return values;
}

}  // namespace engine::StaticValues
