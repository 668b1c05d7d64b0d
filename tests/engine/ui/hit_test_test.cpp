#include <gtest/gtest.h>

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "ui_fixture.h"

namespace {
using engine::Button;
using engine::SceneObject;

// Two overlapping buttons, B drawn over A, each counting its clicks into `clicks`.
class HitTest : public test::UiTest {
 protected:
  HitTest() {
    a = AddButton(Panel("A", nullptr, 0, 0, 200, 200));
    b = AddButton(Panel("B", nullptr, 100, 100, 200, 200));
  }
  Button* AddButton(SceneObject* o) {
    auto* button = o->AddComponent<Button>();
    button->onClick.AddListener([this, name = o->name()] { clicks[name]++; });
    return button;
  }
  // Who got a click from tapping at (x, y), or "" for no one.
  std::string TapWinner(float x, float y) {
    clicks.clear();
    Tap(x, y);
    std::string winner;
    for (auto& [name, count] : clicks) winner += name + (count > 1 ? "*" : "");
    return winner;
  }

  Button* a;
  Button* b;
  std::map<std::string, int> clicks;
};

TEST_F(HitTest, TheTopMostElementUnderThePointerTakesTheClick) {
  EXPECT_EQ(TapWinner(150, 150), "B");
  EXPECT_EQ(TapWinner(50, 50), "A");
  EXPECT_EQ(TapWinner(250, 250), "B");
  EXPECT_EQ(TapWinner(500, 500), "");
  b->transform().SetSiblingIndex(0);  // now drawn first, under A
  EXPECT_EQ(TapWinner(150, 150), "A");
}

TEST_F(HitTest, ANonInteractableButtonTakesTheTouchAndDoesNothing) {
  b->interactable = false;
  EXPECT_EQ(TapWinner(150, 150), "");
  EXPECT_EQ(TapWinner(50, 50), "A");
  b->SetEnabled(false);  // a locked control: its image still covers A
  EXPECT_EQ(TapWinner(150, 150), "");
}

TEST_F(HitTest, HiddenPanelsTakeNothingAndPlainImagesBlock) {
  SceneObject* cover = Panel("Cover", nullptr, 0, 0, 400, 400);
  AddButton(Panel("C", cover, 120, 120, 50, 50));
  EXPECT_EQ(TapWinner(140, 140), "C");
  EXPECT_EQ(TapWinner(50, 50), "");  // the cover's image is on top of A
  cover->SetActive(false);
  EXPECT_EQ(TapWinner(140, 140), "B");
  cover->SetActive(true);
  cover->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(TapWinner(50, 50), "A");
}

TEST_F(HitTest, ALabelPassesTheTouchToItsButton) {
  SceneObject* label = Rect("Label", &b->gameObject(), 0, 0, 200, 200);
  label->AddComponent<engine::Text>()->text = "Play";
  EXPECT_EQ(TapWinner(250, 250), "B");
}

TEST_F(HitTest, AClickNeedsTheReleaseOverTheSameButton) {
  clicks.clear();
  Press(50, 50);
  Release(250, 250);
  EXPECT_TRUE(clicks.empty());
  Press(50, 50);
  Move(250, 250);
  Release(60, 60);
  EXPECT_EQ(clicks["A"], 1);
}

TEST_F(HitTest, TheCanvasScalesFromItsReferenceResolution) {
  canvasComponent->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  canvasComponent->referenceResolution = engine::Vec2(400, 300);  // half the screen: scale 2
  EXPECT_EQ(TapWinner(550, 550), "B");                            // (275, 275) in canvas units
  EXPECT_EQ(TapWinner(650, 650), "");
  SceneObject* full = Panel("Full", nullptr, 0, 0, 0, 0);
  auto* rect = full->GetComponent<engine::RectTransform>();
  rect->anchorMax = engine::Vec2(1.0f);
  AddButton(full);
  EXPECT_EQ(TapWinner(790, 590), "Full");
  engine::Screen::Set(600, 800, 96);  // turned to portrait, the stretched panel follows
  EXPECT_EQ(TapWinner(590, 790), "Full");
  EXPECT_NEAR(rect->size().x, 300, 0.01);  // both axes blended: still scale 2
  EXPECT_NEAR(rect->size().y, 400, 0.01);
}

}  // namespace
