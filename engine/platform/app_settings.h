#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/reflect/asset.h"

namespace engine {

// The running app's own settings, from the content asset "assets/app_settings.json".
class AppSettings : public Asset {
 public:
  static constexpr const char* kContentPath = "assets/app_settings.json";

  // The platform package identifier ("com.studio.game").
  std::string identifier;
  std::string title = "Game";
  // The window's first size in pixels, and the screen of headless runs.
  Vec2 screenSize{1280, 720};
};

namespace AppInfo {
const AppSettings& settings();
const std::string& identifier();
// Reads the asset from the live content library; the game cannot run without it, so
// a missing or broken file is a ContentError. Without a library the defaults stay.
void Load();
void Set(const AppSettings& settings);
}  // namespace AppInfo

}  // namespace engine
