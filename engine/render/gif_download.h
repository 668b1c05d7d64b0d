#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/gif.h"
#include "engine/platform/http_request.h"
#include "engine/render/sprite.h"

namespace engine {

// A downloaded animated GIF made ready to show: its frames are sprites of textures of
// their own, made on the decode worker, so the frame that first shows one copies
// nothing. The animation keeps the size and the delays; its frames' pixels have moved
// into the textures.
struct DownloadedGifFrames {
  std::shared_ptr<const GifAnimation> animation;
  std::vector<std::shared_ptr<Sprite>> frames;
};

// One frame of a GIF as a sprite of its own texture, taking over its pixels (RGBA,
// width x height, rows top first): drawn pixel for pixel and never wrapped.
std::shared_ptr<Sprite> GifFrameSprite(int width, int height, std::vector<uint8_t> rgba);

// A GET whose body is decoded on the decode worker. A body that is not a GIF the game
// can hold (DecodeGif) fails the request as a DataProcessingError.
std::shared_ptr<HttpRequest> GetGif(const std::string& url);
// What a successful GetGif request made, else null.
std::shared_ptr<const DownloadedGifFrames> DownloadedGif(const HttpRequest& request);

}  // namespace engine
