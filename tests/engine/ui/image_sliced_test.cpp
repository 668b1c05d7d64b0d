#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/draw_list_2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_layout.h"
#include "ui_fixture.h"

namespace {
using engine::Vec2;

class ImageSlicedTest : public test::UiTest {
 protected:
  ImageSlicedTest() {
    object = Panel("Button", nullptr, 100, 100, 200, 100);
    image = object->GetComponent<engine::Image>();
    image->type = engine::ImageType::Sliced;
    // A 64-pixel sprite with 16-pixel corners.
    image->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 64)));
    image->border = engine::Vec4(16.0f);
  }
  // The distinct x and y grid lines of the drawn quads, and the u values along x.
  void Draw() {
    engine::DrawList2D list;
    engine::UiLayout::LayOutAll();
    image->Draw(list, image->transform().localToWorldMatrix(), 1);
    xs.clear(), ys.clear(), us.clear();
    for (const auto& v : list.vertices()) {
      xs.insert(std::round(v.position.x * 100) / 100);
      ys.insert(std::round(v.position.y * 100) / 100);
      us.insert(std::round(v.uv.x * 1000) / 1000);
    }
    quads = list.indices().size() / 6;
  }
  engine::SceneObject* object;
  engine::Image* image;
  std::set<float> xs, ys, us;
  size_t quads = 0;
};

// Corners keep their size whatever the rectangle's; the uvs cut the sprite at its
// border, so the corners show the sprite's corners unstretched.
TEST_F(ImageSlicedTest, CornersKeepTheirSizeAsTheRectangleStretches) {
  Draw();
  EXPECT_EQ(quads, 9u);
  EXPECT_EQ(xs, (std::set<float>{100, 116, 284, 300}));
  EXPECT_EQ(ys, (std::set<float>{100, 116, 184, 200}));
  EXPECT_EQ(us, (std::set<float>{0, 0.25f, 0.75f, 1}));
  image->borderScale = 2;
  Draw();
  EXPECT_EQ(xs, (std::set<float>{100, 132, 268, 300}));
}

// Narrower than two corners: they shrink together and the middle column goes.
TEST_F(ImageSlicedTest, CornersTooWideForTheRectangleShrinkTogether) {
  object->GetComponent<engine::RectTransform>()->sizeDelta = Vec2(20, 100);
  image->border = engine::Vec4(30, 16, 10, 16);
  Draw();
  EXPECT_EQ(quads, 6u);
  EXPECT_EQ(xs, (std::set<float>{100, 115, 120}));
  EXPECT_EQ(us, (std::set<float>{0, 0.469f, 0.844f, 1}));
}

}  // namespace
