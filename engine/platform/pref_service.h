#pragma once
#include "engine/service/service.h"

namespace engine {

// Opens the preference store in --data-dir (or the user data folder) before the first
// scene, writes the --pref assignments, and adds the store to the state dump.
class PrefService : public Service {
 public:
  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;
};

// `stardust-riders prefs dump [--data-dir DIR]`: every key with its type and value.
int RunPrefsCommand(int argc, const char* const* argv);

}  // namespace engine
