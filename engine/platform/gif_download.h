#pragma once
#include <memory>
#include <string>

#include "engine/platform/gif.h"
#include "engine/platform/http_request.h"

namespace engine {

// A GET whose body is decoded into an animation on the decode worker, so the frame that
// picks it up only hands it on. A body that is not a GIF the game can hold (DecodeGif)
// fails the request as a DataProcessingError.
std::shared_ptr<HttpRequest> GetGif(const std::string& url);
// The animation of a successful GetGif request, else null.
std::shared_ptr<const GifAnimation> DownloadedGif(const HttpRequest& request);

}  // namespace engine
