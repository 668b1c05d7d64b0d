// The interface's own motions: a button's press, a panel's pop-in and a pulse, all in
// real time, and each giving the element its resting scale back.
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/mirror_text.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/pulse.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {
using engine::Vec3;

class UiMotionTest : public test::UiTest {
 protected:
  ~UiMotionTest() override { engine::Time::SetTimeScale(1); }
  float ScaleOf(engine::SceneObject* o) { return o->transform().localScale().x; }
};

TEST_F(UiMotionTest, AButtonSinksWhileHeldAndSpringsBackEvenWhenPaused) {
  engine::SceneObject* o = Panel("Jump", nullptr, 100, 100, 100, 100);
  o->transform().SetLocalScale(Vec3(2, 2, 1));  // its own resting scale
  o->AddComponent<engine::Button>();
  engine::Time::SetTimeScale(0);
  Press(150, 150);
  Frames(20);
  EXPECT_NEAR(ScaleOf(o), 2 * 0.92f, 0.01f);
  Release(150, 150);
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, ScaleOf(o));
  }
  EXPECT_GT(highest, 2.0f);  // overshoots once on the way back
  EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 1));
  // A button that is switched off mid-press is left at rest.
  Press(150, 150);
  Frames(5);
  o->SetActive(false);
  EXPECT_EQ(o->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(UiMotionTest, APanelPopsInFromItsStartScaleOnEachShow) {
  engine::SceneObject* o = Panel("Pause", nullptr, 0, 0, 400, 300);
  auto* pop = o->AddComponent<engine::PopIn>();
  pop->fromScale = 0.5f;
  pop->duration = 0.3f;
  engine::Time::SetTimeScale(0);
  for (int show = 0; show < 2; ++show) {
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(o), 0.5f);
    Frames(9);  // past the middle: out-back has overshot full size
    EXPECT_GT(ScaleOf(o), 1.0f);
    Frames(12);
    EXPECT_EQ(ScaleOf(o), 1.0f);
  }
}

TEST_F(UiMotionTest, APulseBeatsAndLeavesTheRestingScaleWhenHidden) {
  engine::SceneObject* o = Panel("Hand", nullptr, 0, 0, 90, 90);
  auto* pulse = o->AddComponent<engine::Pulse>();
  pulse->amplitude = 0.2f;
  pulse->period = 0.5f;
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    highest = std::max(highest, ScaleOf(o));
  }
  EXPECT_NEAR(highest, 1.2f, 0.01f);
  o->SetActive(false);
  EXPECT_EQ(ScaleOf(o), 1.0f);
}

TEST_F(UiMotionTest, AMirrorShowsItsSourcesTextAtEachLayout) {
  auto* source = Rect("Total", nullptr, 0, 0, 10, 10)->AddComponent<engine::Text>();
  engine::SceneObject* copy = Rect("Copy", nullptr, 0, 0, 10, 10);
  auto* shown = copy->AddComponent<engine::Text>();
  copy->AddComponent<engine::MirrorText>()->source.Reset(source);
  source->SetText("250");
  Frames(1);
  EXPECT_EQ(shown->text, "250");
}

}  // namespace
