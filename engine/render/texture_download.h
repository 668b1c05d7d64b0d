#pragma once
#include <memory>
#include <string>

#include "engine/platform/http_request.h"
#include "engine/render/texture.h"

namespace engine {

// A GET whose body is decoded into a texture (PNG or JPEG) on the network thread, so
// the frame that picks it up only uploads it. A body that does not decode fails the
// request as a DataProcessingError.
std::shared_ptr<HttpRequest> GetTexture(const std::string& url);
// The decoded texture of a successful GetTexture request, else null.
std::shared_ptr<Texture2D> DownloadedTexture(const HttpRequest& request);

}  // namespace engine
