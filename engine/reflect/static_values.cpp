#include "engine/reflect/static_values.h"

#include <nlohmann/json.hpp>

namespace engine::StaticValues {
namespace {
std::vector<std::pair<std::string, std::function<Json()>>>& Entries() {
  static std::vector<std::pair<std::string, std::function<Json()>>> entries;
  return entries;
}
}  // namespace

void Register(const std::string& name, std::function<Json()> read) {
  for (auto& [n, r] : Entries())
    if (n == name) {
      r = std::move(read);
      return;
    }
  Entries().emplace_back(name, std::move(read));
}

std::vector<std::pair<std::string, Json>> ReadAll() {
  std::vector<std::pair<std::string, Json>> values;
  for (auto& [n, r] : Entries()) values.emplace_back(n, r());
  return values;
}

}  // namespace engine::StaticValues
