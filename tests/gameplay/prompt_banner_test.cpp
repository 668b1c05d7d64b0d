/*
 * Runs the prompt banner through its life: text cleared at the call, banner raised to y 0 after
 * the delay, then slid back to y -500 and deactivated. Prompts run as routines on a host component
 * and share one banner and label, so an earlier prompt's timer can act on a later prompt.
 */
#include "gameplay_fixture.h"

namespace {

class PromptBannerTest : public test::GameplayFixture {
 protected:
  engine::SceneObject* banner = world.CreateObject("Prompt");
  engine::Text* label = nullptr;
  PromptBannerTest() {
    world.CreateObject("Background", &banner->transform());
    label = Label("Message", &banner->transform());
    label->SetText("old");
    banner->transform().SetPosition({10, -500, 0});
    banner->SetActive(false);
    hud->PromptMessage = banner;
  }
  float y() const { return banner->transform().position().y; }
  // Converts to frames at 60 a second; adding 0.5 rounds to the nearest frame, so 2.05 s gives
  // 123.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(PromptBannerTest, ShowAndHideWithADelay) {
  host->StartRoutine(game->ShowPrompt("Find the stick!", false, true, 2));
  EXPECT_EQ(label->text, "");
  Seconds(2.05f);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(label->text, "Find the stick!");
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(banner->transform().position().x, 10);
  // Now 12.05 s after the call and about 10 s after the banner appeared, so the slide has begun
  // but not finished.
  Seconds(10);
  EXPECT_LT(y(), 0);  // sliding away
  Seconds(0.5f);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(label->text, "");
  EXPECT_FLOAT_EQ(y(), -500);
}

// Exactly one flag set shows the prompt; both or neither hide the banner.
TEST_F(PromptBannerTest, TheModesOfTheTwoFlags) {
  struct Case {
    bool permanent, showAndHide, shown;
  } cases[] = {
      {false, true, true}, {true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    // Starting from a visible banner makes a hidden result the work of the call.
    banner->SetActive(true);
    host->StartRoutine(game->ShowPrompt("hi", c.permanent, c.showAndHide, 0));
    Seconds(1);
    EXPECT_EQ(banner->activeSelf(), c.shown) << c.permanent << c.showAndHide;
    EXPECT_EQ(label->text, c.shown ? "hi" : "");
    // Both flags together clear the banner between cases. Four cases of 2 s end at 8 s, before the
    // first case's 10 s slide-away.
    host->StartRoutine(game->ShowPrompt("", true, true, 0));
    Seconds(1);
  }
}

TEST_F(PromptBannerTest, AnEarlierSlideAwayCutsALaterPromptShort) {
  host->StartRoutine(game->ShowPrompt("first", false, true, 0));
  Seconds(5);
  // Starts at 5 s and shows at 6 s; the first prompt's slide-away comes at 10 s, well before the
  // second's own at 16 s.
  host->StartRoutine(game->ShowPrompt("second", false, true, 1));
  EXPECT_EQ(label->text, "");
  Seconds(1.1f);
  EXPECT_EQ(label->text, "second");
  Seconds(5);  // the first prompt's slide-away, 10 s after it showed
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(label->text, "");
}

TEST_F(PromptBannerTest, AStartingComponentGoneDuringTheDelayShowsNothing) {
  host->StartRoutine(game->ShowPrompt("never", false, true, 1));
  host->gameObject().SetActive(false);
  Seconds(2);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_EQ(label->text, "");
}

}  // namespace
