#include "engine/platform/pref_service.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/pref_store.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"

namespace engine {
namespace {
std::filesystem::path DataDir(const std::string& option) {
  return option.empty() ? PrefStore::DefaultDataDir() : std::filesystem::path(option);
}

Json StoreSection() {
  Json store = Json::object();
  for (const auto& e : PrefStore::Get().Entries()) {
    Json value = e.value;
    if (e.type == PrefStore::Type::Int) value = std::stoll(e.value);
    if (e.type == PrefStore::Type::Float) value = std::stod(e.value);
    store[e.key] = {{"type", PrefStore::TypeName(e.type)}, {"value", value}};
  }
  return store;
}
}  // namespace

bool PrefService::Start(ServiceContext& context, std::string& error) {
  const Options& options = context.options;
  PrefStore& store = PrefStore::Get();
  if (!store.Open(DataDir(options.dataDir))) {
    error = "cannot open the preference store in " + DataDir(options.dataDir).string();
    return false;
  }
  for (const std::string& assignment : options.prefs)
    if (!store.SetFromAssignment(assignment, error)) return false;
  context.dumpSections.Add("store", StoreSection, this);
  return true;
}

void PrefService::Stop() {
  PrefStore::Get().Close();
}

int RunPrefsCommand(int argc, const char* const* argv) {
  std::string dataDir;
  if (argc < 3 || std::string(argv[2]) != "dump") {
    std::fprintf(stderr, "usage: stardust-riders prefs dump [--data-dir DIR]\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    if (std::string(argv[i]) == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: stardust-riders prefs dump [--data-dir DIR]\n");
      return 2;
    }
  }
  PrefStore& store = PrefStore::Get();
  if (!store.Open(DataDir(dataDir))) {
    std::fprintf(stderr, "cannot open the preference store in %s\n", DataDir(dataDir).c_str());
    return 1;
  }
  for (const auto& e : store.Entries())
    std::printf("%s\t%s\t%s\n", e.key.c_str(), PrefStore::TypeName(e.type), e.value.c_str());
  return 0;
}

}  // namespace engine
