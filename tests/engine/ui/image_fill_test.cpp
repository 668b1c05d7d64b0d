#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/draw_list_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace {
using engine::FillMethod;

// The screen area an image covers, from its triangles.
float DrawnArea(engine::Image& image) {
  engine::DrawList2D list;
  engine::UiLayout::LayOutAll();
  image.Draw(list, image.transform().localToWorldMatrix(), 1);
  float area = 0;
  const auto& v = list.vertices();
  const auto& i = list.indices();
  for (size_t k = 0; k + 2 < i.size(); k += 3) {
    const engine::Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class ImageFillTest : public test::UiTest {
 protected:
  ImageFillTest() {
    image = Panel("Bar", nullptr, 100, 100, 200, 100)->GetComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
  }
  engine::Image* image;
};

TEST_F(ImageFillTest, TheFillAmountStaysWithinZeroAndOne) {
  const float cases[][2] = {{0.3f, 0.3f}, {-1, 0}, {1.5f, 1}, {NAN, 0}, {1, 1}};
  for (auto& [given, kept] : cases) {
    image->SetFillAmount(given);
    EXPECT_EQ(image->fillAmount(), kept) << given;
  }
}

// Bars fill in proportion; a radial fill sweeps an angle, which covers whole quarters
// of the rectangle at each quarter turn whatever its shape.
TEST_F(ImageFillTest, OnlyTheFilledShareIsDrawn) {
  struct Case {
    FillMethod method;
    std::vector<float> amounts;
  } cases[] = {{FillMethod::Horizontal, {0, 0.1f, 0.25f, 0.8f, 1}},
               {FillMethod::Vertical, {0, 0.1f, 0.25f, 0.8f, 1}},
               {FillMethod::Radial360, {0, 0.25f, 0.5f, 0.75f, 1}}};
  for (const Case& c : cases)
    for (int origin : {0, 1, 3})
      for (float amount : c.amounts) {
        image->fillMethod = c.method;
        image->fillOrigin = origin;
        image->SetFillAmount(amount);
        EXPECT_NEAR(DrawnArea(*image), amount * 200 * 100, 0.5f)
            << int(c.method) << " origin " << origin << " amount " << amount;
      }
}

TEST_F(ImageFillTest, ARadialFillSweepsFromItsOriginSide) {
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = 0;  // from the bottom
  // An eighth of a turn on this 2:1 rectangle reaches the bottom edge 50 from its
  // middle: a triangle of 50 by 50, clockwise or not.
  image->SetFillAmount(0.125f);
  EXPECT_NEAR(DrawnArea(*image), 0.5f * 50 * 50, 0.5f);
  image->fillClockwise = false;
  EXPECT_NEAR(DrawnArea(*image), 0.5f * 50 * 50, 0.5f);
  // From the right, an eighth passes the top-right corner (at 26.6 degrees) and meets
  // the top edge 50 from its middle.
  image->fillOrigin = 1;
  EXPECT_NEAR(DrawnArea(*image), 0.5f * 100 * 50 + 0.5f * 50 * 50, 0.5f);
  // 72 degrees from the right: past the top-right corner, onto the top edge.
  image->SetFillAmount(0.2f);
  const float topReach = 50 / std::tan(72 * 3.14159265f / 180);
  EXPECT_NEAR(DrawnArea(*image), 0.5f * 100 * 50 + 0.5f * 50 * (100 - topReach), 0.5f);
}

TEST_F(ImageFillTest, TheFillTweenReachesItsTarget) {
  image->SetFillAmount(1);
  engine::TweenFillAmount(*image, 0.2f, 1.0f).SetEase(engine::Ease::Linear);
  for (int frame = 0; frame < 31; ++frame) world.Step(1.0f / 60);
  EXPECT_NEAR(image->fillAmount(), 0.6f, 0.02f);
  for (int frame = 0; frame < 40; ++frame) world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
}

}  // namespace
