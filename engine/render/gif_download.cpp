/*
 * Turns a downloaded GIF body into sprites. GetGif gives the request a decoder whose result is
 * stored as a `const void` pointer, and DownloadedGif casts it back to the frames once the request
 * has succeeded.
 */
#include "engine/render/gif_download.h"

namespace engine {
namespace {
std::shared_ptr<const DownloadedGifFrames> DecodeFrames(const std::vector<uint8_t>& body,
                                                        std::string& error) {
  const std::shared_ptr<GifAnimation> animation = DecodeGif(body.data(), body.size(), error);
  // This null stays null through GetGif's cast, with `error` as DecodeGif left it.
  if (!animation) return nullptr;
  auto ready = std::make_shared<DownloadedGifFrames>();
  // Sprites are pushed in frame order, so `frames[i]` matches `animation->frames[i]` and its
  // delay.
  for (GifAnimation::Frame& frame : animation->frames)
    ready->frames.push_back(
        GifFrameSprite(animation->width, animation->height, std::move(frame.rgba)));
  ready->animation = animation;
  return ready;
}
}  // namespace

std::shared_ptr<Sprite> GifFrameSprite(int width, int height, std::vector<uint8_t> rgba) {
  auto texture = std::make_shared<Texture2D>(width, height, std::move(rgba));
  texture->filterMode = FilterMode::Point;
  texture->wrapMode = TextureWrap::Clamp;
  return Sprite::Create(std::move(texture));
}

std::shared_ptr<HttpRequest> GetGif(const std::string& url) {
  return HttpRequest::Get(url, [](const std::vector<uint8_t>& body, std::string& error) {
    return std::static_pointer_cast<const void>(DecodeFrames(body, error));
  });
}

std::shared_ptr<const DownloadedGifFrames> DownloadedGif(const HttpRequest& request) {
  // The cast below checks no type, so pass only requests made by GetGif.
  if (request.result() != HttpResult::Success) return nullptr;
  // Only GetGif's decoder fills `decoded` with frames.
  return std::static_pointer_cast<const DownloadedGifFrames>(request.decoded());
}

}  // namespace engine
