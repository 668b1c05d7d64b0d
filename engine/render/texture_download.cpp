#include "engine/render/texture_download.h"

#include <stb_image.h>

#include "engine/platform/picture_format.h"

namespace engine {
namespace {
// A picture from a server: a PNG, JPEG or GIF by its signature, and no larger than a
// phone shows, both read from the header before a pixel is decoded.
std::shared_ptr<const Texture2D> DecodePicture(const std::vector<uint8_t>& body,
                                               std::string& error) {
  if (PictureFormatOf(body.data(), body.size()) == PictureFormat::Unknown) {
    error = "not a PNG, JPEG or GIF picture";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  if (body.size() > static_cast<size_t>(INT32_MAX) ||
      !stbi_info_from_memory(body.data(), static_cast<int>(body.size()), &width, &height,
                             &channels)) {
    error = "damaged picture: its header does not read";
    return nullptr;
  }
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    error = "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
            ", more than " + std::to_string(kMaxPictureSide) + " pixels on a side";
    return nullptr;
  }
  return Texture2D::Decode(body.data(), body.size(), error);
}
}  // namespace

std::shared_ptr<HttpRequest> GetTexture(const std::string& url) {
  return HttpRequest::Get(url, [](const std::vector<uint8_t>& body, std::string& error) {
    return std::static_pointer_cast<const void>(DecodePicture(body, error));
  });
}

std::shared_ptr<Texture2D> DownloadedTexture(const HttpRequest& request) {
  if (request.result() != HttpResult::Success) return nullptr;
  // Only GetTexture's decoder fills `decoded` with a texture.
  return std::const_pointer_cast<Texture2D>(
      std::static_pointer_cast<const Texture2D>(request.decoded()));
}

}  // namespace engine
