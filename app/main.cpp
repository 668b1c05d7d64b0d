// The stardust-riders executable: the platform's application with the game's types.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/app/platform_services.h"
#include "engine/platform/pref_service.h"
#include "engine/reflect/type_info.h"
#include "engine/service/options.h"
#include "game_types.h"

namespace {
// The content installed with the executable: beside it (a build or an unpacked
// archive) or in the data folder of its prefix (bin/ and share/stardust-riders/); else
// the source tree's, for runs from the build folder.
std::string DefaultContentDir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  const fs::path folder = (ec ? fs::path(argv0) : exe).parent_path();
  for (const fs::path& content :
       {folder / "content", folder.parent_path() / "share" / "stardust-riders" / "content"})
    if (fs::exists(content / "scenes" / "build.json")) return content.string();
  return SR_CONTENT_DIR;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "prefs") return engine::RunPrefsCommand(argc, argv);
  engine::Options options;
  std::string error;
  if (!engine::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), engine::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", engine::Usage().c_str());
    return 0;
  }
  if (options.contentDir.empty()) options.contentDir = DefaultContentDir(argv[0]);
  try {
    RegisterGameTypes();
  } catch (const engine::RegistryError& e) {
    std::fprintf(stderr, "type registry: %s\n", e.what());
    return 1;
  }
  engine::Application app(options);
  AddGameContentChecks(app.contentChecks());
  engine::AddPlatformServices(app);
  return app.Run();
}
