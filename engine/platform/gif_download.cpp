/*
 * Both functions must agree on the type behind the untyped pointer: GetGif stores a GifAnimation
 * there, and DownloadedGif casts it back.
 */
#include "engine/platform/gif_download.h"

namespace engine {

std::shared_ptr<HttpRequest> GetGif(const std::string& url) {
  return HttpRequest::Get(url, [](const std::vector<uint8_t>& body, std::string& error) {
    return std::static_pointer_cast<const void>(DecodeGif(body.data(), body.size(), error));
  });
}

std::shared_ptr<const GifAnimation> DownloadedGif(const HttpRequest& request) {
  // A request still in flight reports InProgress, so it gives null too.
  if (request.result() != HttpResult::Success) return nullptr;
  // Only GetGif's decoder fills `decoded` with an animation.
  return std::static_pointer_cast<const GifAnimation>(request.decoded());
}

}  // namespace engine
