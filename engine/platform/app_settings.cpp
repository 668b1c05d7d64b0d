/*
 * Keeps one set of app settings for the whole process, at its defaults until Load or Set replaces
 * the values.
 */
#include "engine/platform/app_settings.h"

#include <filesystem>

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"

namespace engine::AppInfo {
namespace {
AppSettings& current() {
  static AppSettings settings;
  return settings;
}
}  // namespace

const AppSettings& settings() {
  return current();
}
const std::string& identifier() {
  return current().identifier;
}

void Load() {
  if (!ContentLibrary::exists()) return;
  ContentLibrary& library = ContentLibrary::Get();
  auto* loaded = dynamic_cast<AppSettings*>(library.LoadAsset(AppSettings::kContentPath));
  if (!loaded)
    throw ContentError(AppSettings::kContentPath, "", "type", "expected an AppSettings asset");
  Set(*loaded);
}

void Set(const AppSettings& settings) {
  // Copied field by field into the same object, so references handed out by settings() stay valid
  // and show the new values. A new setting must be added here too.
  AppSettings& s = current();
  s.identifier = settings.identifier;
  s.title = settings.title;
  s.screenSize = settings.screenSize;
}

}  // namespace engine::AppInfo
