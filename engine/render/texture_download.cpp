/*
 * Sends a GET whose decoder turns the body into a texture, and later gives that texture back from
 * the finished request.
 */
#include "engine/render/texture_download.h"

namespace engine {

std::shared_ptr<HttpRequest> GetTexture(const std::string& url) {
  return HttpRequest::Get(url, [](const std::vector<uint8_t>& body, std::string& error) {
    // The request keeps its result as an untyped const pointer, so DownloadedTexture has to cast
    // back to exactly this type.
    return std::static_pointer_cast<const void>(Texture2D::Decode(body.data(), body.size(), error));
  });
}

std::shared_ptr<Texture2D> DownloadedTexture(const HttpRequest& request) {
  if (request.result() != HttpResult::Success) return nullptr;
  // Only GetTexture's decoder fills `decoded` with a texture.
  return std::const_pointer_cast<Texture2D>(
      std::static_pointer_cast<const Texture2D>(request.decoded()));
}

}  // namespace engine
