/*
 * Ties the preference store to a run and to the command line. Start() opens the shared store,
 * writes the --pref assignments over what it holds and then offers it to the state dump; Stop()
 * closes it. RunPrefsCommand() needs no service: it opens the same store itself and prints its
 * rows.
 */
#include "engine/platform/pref_service.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/number_text.h"
#include "engine/platform/pref_store.h"
#include "engine/service/dump.h"
#include "engine/service/options.h"

namespace engine {
namespace {
std::filesystem::path DataDir(const std::string& option) {
  return option.empty() ? PrefStore::DefaultDataDir() : std::filesystem::path(option);
}

// A number as a JSON number; a value that does not read as its type shows as the text
// stored, so the dump keeps what is there.
Json EntryValue(const PrefStore::Entry& e) {
  // Integers are tried first because a double cannot hold every long long exactly. Int text that
  // does not parse falls through to the number test below, and last to the plain text.
  if (e.type == PrefStore::Type::Int)
    if (auto n = ParseInteger(e.value, std::numeric_limits<long long>::min(),
                              std::numeric_limits<long long>::max()))
      return *n;
  if (e.type != PrefStore::Type::String)
    if (auto x = ParseFinite(e.value)) return *x;
  return e.value;
}

Json StoreSection() {
  Json store = Json::object();
  for (const auto& e : PrefStore::Get().Entries())
    store[e.key] = {{"type", PrefStore::TypeName(e.type)}, {"value", EntryValue(e)}};
  return store;
}
}  // namespace

bool PrefService::Start(ServiceContext& context, std::string& error) {
  const Options& options = context.options;
  PrefStore& store = PrefStore::Get();
  if (!store.Open(DataDir(options.dataDir))) {
    error = "cannot open the preference store: " + store.error();
    return false;
  }
  // Stops at the first bad assignment; those before it are already committed and stay in the
  // store. The store must be open by now, or each write would fail.
  for (const std::string& assignment : options.prefs)
    if (!store.SetFromAssignment(assignment, error)) {
      error = "bad value for --pref: " + assignment + ": " + error;
      return false;
    }
  context.dumpSections.Add("store", StoreSection, this);
  return true;
}

void PrefService::Stop() {
  PrefStore::Get().Close();
}

// Returns 2 for wrong usage, 1 when the store cannot be opened and 0 after the listing.
int RunPrefsCommand(int argc, const char* const* argv) {
  std::string dataDir;
  if (argc < 3 || std::string(argv[2]) != "dump") {
    std::fprintf(stderr, "usage: stardust-riders prefs dump [--data-dir DIR]\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    // A --data-dir in last place has no folder after it and ends in the usage message.
    if (std::string(argv[i]) == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: stardust-riders prefs dump [--data-dir DIR]\n");
      return 2;
    }
  }
  PrefStore& store = PrefStore::Get();
  if (!store.Open(DataDir(dataDir))) {
    std::fprintf(stderr, "cannot open the preference store: %s\n", store.error().c_str());
    return 1;
  }
  for (const auto& e : store.Entries())
    std::printf("%s\t%s\t%s\n", e.key.c_str(), PrefStore::TypeName(e.type), e.value.c_str());
  return 0;
}

}  // namespace engine
