#pragma once
#include "engine/reflect/asset.h"

namespace engine {

// What a download may cost a phone, from the content asset "assets/http_settings.json"
// (optional: without it these defaults hold). A server that takes longer, sends more or
// bounces the request around more often fails the download instead of holding it.
class HttpSettings : public Asset {
 public:
  static constexpr const char* kContentPath = "assets/http_settings.json";

  float connectTimeout = 5;    // seconds to reach the server
  float totalTimeout = 20;     // seconds for the whole download, redirects included
  int maxBodyBytes = 4 << 20;  // a larger body fails the download
  int maxRedirects = 3;

  void Check() const override;
};

}  // namespace engine
