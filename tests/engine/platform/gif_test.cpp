#include "engine/platform/gif.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

#include "crafted_pictures.h"

namespace {

// Encodes a 2 by 1 GIF: frame 0 paints red and green; frame 1 paints its left pixel
// blue and keeps its right one transparent, so green shows through from frame 0.
std::vector<uint8_t> TwoFrameGif(int firstDelay, int secondDelay) {
  std::vector<uint8_t> bytes;
  auto write = [](GifFileType* gif, const GifByteType* data, int n) {
    // UserData is the &bytes given to EGifOpen. giflib takes a returned count below n as a failed
    // write.
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, write, &error);
  // The colour count must be a power of two, so black fills the fourth place; frame 1 uses that
  // index, 3, as its transparent one.
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(4, colors);
  EGifPutScreenDesc(gif, 2, 1, 2, 0, map);
  const int delays[] = {firstDelay, secondDelay};
  const GifPixelType pixels[2][2] = {{0, 1}, {2, 3}};
  for (int frame = 0; frame < 2; ++frame) {
    // GIF delays count hundredths of a second. The control block applies to the image after it, so
    // it goes out before the image descriptor. DISPOSE_DO_NOT leaves frame 0 in place for frame 1
    // to draw over.
    GraphicsControlBlock gcb{DISPOSE_DO_NOT, false, delays[frame],
                             frame == 1 ? 3 : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 0, 0, 2, 1, false, nullptr);
    EGifPutLine(gif, const_cast<GifPixelType*>(pixels[frame]), 2);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

TEST(GifTest, FramesAreWholePicturesWithTheirDelays) {
  const std::vector<uint8_t> bytes = TwoFrameGif(50, 1);
  std::string error;
  auto gif = engine::DecodeGif(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(gif) << error;
  ASSERT_EQ(gif->frames.size(), 2u);
  EXPECT_EQ(gif->width, 2);
  EXPECT_FLOAT_EQ(gif->frames[0].delay, 0.5f);
  EXPECT_FLOAT_EQ(gif->frames[1].delay, 0.1f);  // 10 ms shows as browsers show it
  EXPECT_EQ(gif->frames[0].rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
  EXPECT_EQ(gif->frames[1].rgba, (std::vector<uint8_t>{0, 0, 255, 255, 0, 255, 0, 255}));
  // 0.5 s from 50 hundredths plus the raised 0.1 s; the stored 1 would have given 0.51.
  EXPECT_FLOAT_EQ(gif->duration(), 0.6f);
}

TEST(GifTest, DamagedDataIsRefusedWithAMessage) {
  std::vector<uint8_t> bytes = TwoFrameGif(10, 10);
  bytes.resize(bytes.size() / 2);
  const std::string text = "GIF89a but nothing else";
  std::string error;
  EXPECT_FALSE(engine::DecodeGif(bytes.data(), bytes.size(), error));
  EXPECT_NE(error.find("GIF"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(
      engine::DecodeGif(reinterpret_cast<const uint8_t*>(text.data()), text.size(), error));
  EXPECT_FALSE(error.empty());
}

// Each GIF has blocks but no pixel data: what decoding was tried would call damaged.
TEST(GifTest, WhatCannotBeHeldIsRefusedFromTheBlocksBeforeDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"empty", "", "not a GIF: no data"},
      {"no signature", "GIF90a" + test::GifBlocks(2, 2, 1).substr(6),
       "not a GIF: it has no GIF signature"},
      {"wide", test::GifBlocks(8192, 8192, 1),
       "the GIF is 8192x8192, more than 4096 pixels on a side"},
      {"many frames", test::GifBlocks(4096, 4096, 60),
       "the GIF's 60 frames of 4096x4096 are 1006632960 pixels, more than 16777216"},
      {"large frames", test::GifBlocks(16, 16, 2, 4096, 4096),
       "the GIF's 2 frames of 16x16 are 33554432 pixels, more than 16777216"},
      // Tiny frames fit the pixel budget, but each frame is a texture of its own.
      {"countless frames", test::GifBlocks(1, 1, 1001), "the GIF has 1001 frames, more than 1000"},
      {"within the limits", test::GifBlocks(4096, 4096, 1), "damaged GIF: "},
      {"no frames", test::GifBlocks(16, 16, 0), "damaged GIF: No Image"},
      // giflib has no text for the error here: the message must not be built from none.
      {"empty frame", test::GifBlocks(64, 64, 1, 0, 16), "damaged GIF: error 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(
        engine::DecodeGif(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), error));
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
  }
}

}  // namespace
