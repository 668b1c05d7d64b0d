/*
 * Loads the promotion settings asset and turns a missing file, a wrong type or a content error
 * into null, so callers need a single check.
 */
#include "promotion/promotion_settings.h"

#include <filesystem>

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/content/content_library.h"

const PromotionSettings* PromotionSettings::Find() {
  using engine::ContentLibrary;
  // With no library there is nothing to load from; this case returns null without logging here.
  if (!ContentLibrary::exists()) return nullptr;
  ContentLibrary& library = ContentLibrary::Get();
  if (!std::filesystem::exists(library.root() / kContentPath)) {
    engine::Log::Error(std::string("no promotion settings: ") + kContentPath + " is missing");
    return nullptr;
  }
  try {
    auto* settings = dynamic_cast<const PromotionSettings*>(library.LoadAsset(kContentPath));
    if (!settings)
      engine::Log::Error(std::string(kContentPath) + " is not a PromotionSettings asset");
    return settings;
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return nullptr;
  }
}
