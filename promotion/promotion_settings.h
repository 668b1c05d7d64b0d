#pragma once
#include <string>

#include "engine/reflect/asset.h"

// Where the promotion manifests live, from "assets/promotion_settings.json": the
// deployment's addresses, given to every banner and icon whose own are not authored.
class PromotionSettings : public engine::Asset {
 public:
  static constexpr const char* kContentPath = "assets/promotion_settings.json";

  std::string bannerManifest;
  std::string iconManifestAndroid;
  std::string iconManifestIos;

  // The live content's settings, or null (with an error logged) when it has none.
  static const PromotionSettings* Find();
};
