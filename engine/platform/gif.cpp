/*
 * Turns GIF bytes in memory into full-canvas RGBA pictures. DecodeGif first measures the blocks
 * with GifLayout and refuses what is too large, then giflib decodes the stored images through a
 * reader over the same bytes. One canvas is carried through the frame loop: each image is painted
 * over it, a copy becomes the frame, and the disposal mode then prepares the canvas for the next
 * image.
 */
#include "engine/platform/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/base/file_bytes.h"
#include "engine/platform/gif_layout.h"
#include "engine/platform/picture_format.h"

namespace engine {
namespace {
// Browsers show frames with delays under 20 ms for 100 ms; so do we.
constexpr int kMinDelayCentiseconds = 2;
constexpr float kShortDelaySeconds = 0.1f;

// The read position in the caller's buffer, which is borrowed and must stay alive until giflib has
// finished.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t offset = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  // Clamped to what is left, so a truncated file gives a short count, which giflib treats as a
  // read error, and not a read past the end.
  const size_t n = std::min(static_cast<size_t>(count), reader->size - reader->offset);
  std::memcpy(out, reader->data + reader->offset, n);
  reader->offset += n;
  return static_cast<int>(n);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// Paints one stored image onto the canvas, skipping its transparent colour.
void Paint(const GifFileType& gif, const SavedImage& image, int transparent,
           std::vector<uint8_t>& canvas) {
  // An image's own colour table wins over the one shared by the file.
  const ColorMapObject* colors =
      image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
  if (!colors || !image.RasterBits) return;
  const GifImageDesc& d = image.ImageDesc;
  for (int y = 0; y < d.Height; ++y) {
    const int cy = d.Top + y;
    if (cy < 0 || cy >= gif.SHeight) continue;
    for (int x = 0; x < d.Width; ++x) {
      const int cx = d.Left + x;
      if (cx < 0 || cx >= gif.SWidth) continue;
      const int index = image.RasterBits[y * d.Width + x];
      // Skipped pixels keep what earlier frames painted. NO_TRANSPARENT_COLOR is -1, which no
      // index equals, so such an image is painted whole.
      if (index == transparent || index >= colors->ColorCount) continue;
      // Four bytes a pixel, rows top first: on a canvas 10 wide, column 3 of row 2 starts at byte
      // (2 * 10 + 3) * 4 = 92.
      uint8_t* px = &canvas[(static_cast<size_t>(cy) * gif.SWidth + cx) * 4];
      px[0] = colors->Colors[index].Red;
      px[1] = colors->Colors[index].Green;
      px[2] = colors->Colors[index].Blue;
      px[3] = 255;
    }
  }
}

void ClearRect(const GifFileType& gif, const GifImageDesc& d, std::vector<uint8_t>& canvas) {
  // Clipped to the canvas: an image at left 8, 5 wide, on a canvas 10 wide clears columns 8 and 9.
  // Cleared pixels become fully transparent.
  for (int y = std::max(d.Top, 0); y < std::min(d.Top + d.Height, gif.SHeight); ++y)
    for (int x = std::max(d.Left, 0); x < std::min(d.Left + d.Width, gif.SWidth); ++x)
      std::memset(&canvas[(static_cast<size_t>(y) * gif.SWidth + x) * 4], 0, 4);
}

// giflib's text for an error code; it has none for some codes.
std::string ErrorText(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "error " + std::to_string(code);
}

// Why a GIF the size its blocks give cannot be held, or empty when it can.
std::string TooLarge(const GifLayout& layout) {
  const std::string size = std::to_string(layout.width) + "x" + std::to_string(layout.height);
  // Data that ends before the screen size lands here too, as GifLayout then leaves both sides 0.
  if (layout.width <= 0 || layout.height <= 0) return "the GIF's size is out of range";
  if (layout.width > kMaxPictureSide || layout.height > kMaxPictureSide)
    return "the GIF is " + size + ", more than " + std::to_string(kMaxPictureSide) +
           " pixels on a side";
  if (layout.frames > kMaxGifFrames)
    return "the GIF has " + std::to_string(layout.frames) + " frames, more than " +
           std::to_string(kMaxGifFrames);
  // With a 1000x1000 canvas and images no larger, 16 frames fit (16000000 pixels) and 17 do not,
  // the limit being 16777216.
  if (layout.pixels > kMaxGifPixels)
    return "the GIF's " + std::to_string(layout.frames) + " frames of " + size + " are " +
           std::to_string(layout.pixels) + " pixels, more than " + std::to_string(kMaxGifPixels);
  return "";
}
}  // namespace

float GifAnimation::duration() const {
  float total = 0;
  for (const Frame& f : frames) total += f.delay;
  return total;
}

std::shared_ptr<GifAnimation> DecodeGif(const uint8_t* data, size_t size, std::string& error) {
  // Checked before giflib reads a byte: an empty body may have no buffer at all.
  const std::optional<GifLayout> layout = GifLayout::Read(data, size);
  if (!layout) {
    error = size == 0 ? "not a GIF: no data" : "not a GIF: it has no GIF signature";
    return nullptr;
  }
  error = TooLarge(*layout);
  if (!error.empty()) return nullptr;
  // Declared before the giflib handle that points to it, so it is destroyed after the handle is
  // closed.
  Reader reader{data, size};
  int code = 0;
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, ReadBytes, &code));
  if (!gif) {
    error = "not a GIF: " + ErrorText(code);
    return nullptr;
  }
  if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount <= 0) {
    error = "damaged GIF: " + ErrorText(gif->Error);
    return nullptr;
  }
  const size_t canvasBytes = static_cast<size_t>(gif->SWidth) * gif->SHeight * 4;
  auto animation = std::make_shared<GifAnimation>();
  animation->width = gif->SWidth;
  animation->height = gif->SHeight;
  std::vector<uint8_t> canvas(canvasBytes, 0), saved;
  for (int i = 0; i < gif->ImageCount; ++i) {
    // An image without a control block keeps these values: no disposal, no transparent colour, and
    // a delay of 0 that becomes 0.1 s below.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    const SavedImage& image = gif->SavedImages[i];
    // Copied before Paint, because this mode gives the next image the canvas as it was without
    // this one.
    if (control.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;
    Paint(*gif, image, control.TransparentColor, canvas);
    GifAnimation::Frame frame;
    frame.rgba = canvas;
    // Delays are in hundredths of a second: 5 gives 0.05 s, while 1 is below the minimum and gives
    // 0.1 s.
    frame.delay =
        control.DelayTime < kMinDelayCentiseconds ? kShortDelaySeconds : control.DelayTime / 100.0f;
    animation->frames.push_back(std::move(frame));
    if (control.DisposalMode == DISPOSE_BACKGROUND) ClearRect(*gif, image.ImageDesc, canvas);
    if (control.DisposalMode == DISPOSE_PREVIOUS) canvas = saved;
  }
  return animation;
}

std::shared_ptr<GifAnimation> LoadGif(const std::filesystem::path& file, std::string& error) {
  const auto bytes = ReadFileBytes(file, error);
  return bytes ? DecodeGif(bytes->data(), bytes->size(), error) : nullptr;
}

}  // namespace engine
