// Loads every content file the way the game does and reports every authoring fault
// with its file, object and field. Exit status 0 when the content is sound, else 1.
#include <cstdio>

#include "engine/base/log.h"
#include "engine/content/content_checks.h"
#include "engine/content/content_library.h"
#include "engine/content/validate.h"
#include "engine/nav/nav_mesh_bake.h"
#include "engine/platform/app_settings.h"
#include "engine/reflect/type_info.h"
#include "game_types.h"

int main(int argc, char** argv) {
  const char* root = argc > 1 ? argv[1] : SR_CONTENT_DIR;
  try {
    RegisterGameTypes();
  } catch (const engine::RegistryError& e) {
    std::fprintf(stderr, "type registry: %s\n", e.what());
    return 1;
  }
  engine::ContentLibrary library(root);
  engine::ContentChecks checks;
  AddGameContentChecks(checks);
  auto errors = engine::ValidateContent(library, checks);
  // Each level's navigation mesh is baked beside its template, from what it holds now.
  for (auto& e : engine::CheckBakedNavMeshes(library)) errors.push_back(e);
  // Checking the files present cannot notice one missing; the game needs this one.
  try {
    engine::AppInfo::Load();
  } catch (const engine::ContentError& e) {
    errors.push_back(e);
  }
  for (const auto& e : errors) std::fprintf(stderr, "%s\n", engine::Log::Escaped(e.what()).c_str());
  if (errors.empty()) std::printf("content under %s is sound\n", root);
  return errors.empty() ? 0 : 1;
}
