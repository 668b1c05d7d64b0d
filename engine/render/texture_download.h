#pragma once
#include <memory>
#include <string>

#include "engine/platform/http_request.h"
#include "engine/render/texture.h"

namespace engine {

// A GET whose body is decoded into a texture on the decode worker, so the frame that
// picks it up only uploads it. Only a PNG, a JPEG or a GIF (its first frame) is taken,
// at most kMaxPictureSide pixels on a side, both told from its header before decoding;
// any other body fails the request as a DataProcessingError.
std::shared_ptr<HttpRequest> GetTexture(const std::string& url);
// The decoded texture of a successful GetTexture request, else null.
std::shared_ptr<Texture2D> DownloadedTexture(const HttpRequest& request);

}  // namespace engine
