/*
 * Plays a two-frame animation on an image by stepping a world at 60 frames a second, and checks
 * which sprite the image holds. One test lets the player make the sprites from pixels, the other
 * hands them over ready-made.
 */
#include "engine/ui/gif_player.h"

#include <gtest/gtest.h>

#include "engine/platform/gif.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace {

// Two frames of one pixel: red for 0.1 s, then green.
std::shared_ptr<engine::GifAnimation> RedThenGreen() {
  auto animation = std::make_shared<engine::GifAnimation>();
  animation->width = animation->height = 1;
  animation->frames = {{{255, 0, 0, 255}, 0.1f}, {{0, 255, 0, 255}, 0.1f}};
  return animation;
}

class GifPlayerTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject* picture = world.CreateObject("Picture");
  engine::Image* image = picture->AddComponent<engine::Image>();
  engine::GifPlayer* player = picture->AddComponent<engine::GifPlayer>();

  void RunFor(float seconds) {
    // Adding a half rounds to the nearest step, so a float product just under a whole number loses
    // none: 0.15 s gives 9 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step(1.0f / 60);
  }
};

TEST_F(GifPlayerTest, FramesShowInTurnAndEachIsMadeOnce) {
  player->Play(RedThenGreen());
  const auto first = image->sprite();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->texture()->pixels(), (std::vector<uint8_t>{255, 0, 0, 255}));
  RunFor(0.15f);
  EXPECT_EQ(image->sprite()->texture()->pixels(), (std::vector<uint8_t>{0, 255, 0, 255}));
  // Now 0.25 s in: the 0.2 s loop has started over, and red shows until 0.3 s.
  RunFor(0.1f);
  EXPECT_EQ(image->sprite(), first);  // made once, shown again
}

// A downloaded GIF's frames come made on the decode worker: the player copies nothing.
TEST_F(GifPlayerTest, FramesMadeAheadAreShownAsTheyAre) {
  // Both textures have the same size and no pixels set here, so the checks compare sprite
  // pointers, not colours.
  const std::vector<std::shared_ptr<engine::Sprite>> frames = {
      engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1)),
      engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1))};
  player->Play(RedThenGreen(), frames);
  EXPECT_EQ(image->sprite(), frames[0]);
  RunFor(0.15f);
  EXPECT_EQ(image->sprite(), frames[1]);
}

}  // namespace
