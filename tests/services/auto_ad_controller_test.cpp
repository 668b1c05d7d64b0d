/*
 * Steps the advert countdown frame by frame and checks its labels, fill, alarm and what happens at
 * zero. The fixture builds the whole pill by hand; Begin sets the period and starts the count, and
 * RunTo steps to just before the moment a test looks at, so that one more step triggers it. The
 * network override and the time scale are shared by the whole process, so the fixture puts both
 * back.
 */
#include "services/auto_ad_controller.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/platform/network.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/fade_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "log_messages.h"

namespace {
using engine::NetworkReachability;
using engine::SceneObject;

// A power of two, so whole periods count down without rounding drift.
constexpr float kFrame = 0.0625f;

// A countdown pill: timer and percentage labels, a fill, an alarm glow that fades and
// grows, and one blocking panel.
class AutoAdTest : public testing::Test {
 protected:
  // Declared first because the objects below are created in it while the members are initialized.
  engine::World world;
  SceneObject* panel = world.CreateObject("AutoAdPanel");
  SceneObject* pause = world.CreateObject("PausePanel");
  AutoAdController* ad = nullptr;
  engine::Image* alarm = nullptr;
  engine::TweenAnimation* scaleUp = nullptr;

  AutoAdTest() {
    // Without this the count would depend on the network of the machine running the tests, as it
    // stands still when offline.
    engine::Network::Override(NetworkReachability::ReachableViaLocalAreaNetwork);
    pause->SetActive(false);
    panel->SetActive(false);
    ad = world.CreateObject("Countdown")->AddComponent<AutoAdController>();
    ad->TimerText = Child("Timer")->AddComponent<engine::Text>();
    ad->FillPercentageText = Child("Percent")->AddComponent<engine::Text>();
    ad->FillPercentageText->gameObject().SetActive(false);
    ad->AdFiller = Child("Fill")->AddComponent<engine::Image>();
    SceneObject* glow = Child("Alarm");
    alarm = glow->AddComponent<engine::Image>();
    ad->AlarmBG = alarm;
    auto* fade = glow->AddComponent<engine::FadeAnimation>();
    fade->id = "Fade";
    fade->alpha = 0.2f;
    // Neither animation plays by itself, so a glow that moves or fades was started by the
    // controller.
    fade->autoPlay = false;
    scaleUp = glow->AddComponent<engine::TweenAnimation>();
    scaleUp->id = "ScaleUp";
    scaleUp->type = engine::TweenAnimation::Type::Scale;
    scaleUp->to = engine::Vec3(1.2f);
    // Growing to 1.2 takes 0.5 s, which is 8 frames of 0.0625 s.
    scaleUp->duration = 0.5f;
    scaleUp->loops = -1;
    scaleUp->loopType = engine::LoopType::Yoyo;
    scaleUp->autoPlay = false;
    ad->AutoAdPanel = panel;
    ad->IgnorePanels = {pause};
  }
  ~AutoAdTest() override {
    engine::Network::Override(std::nullopt);
    engine::Time::SetTimeScale(1);
  }

  SceneObject* Child(const char* name) { return world.CreateObject(name, &panel->transform()); }
  // The first frame (which copies the period), then the countdown starts.
  void Begin(float period) {
    // AdSpawnTime is both the period set beforehand and, once the count runs, the time left. It
    // has to be set before the step that copies it.
    ad->AdSpawnTime = period;
    world.Step(kFrame);
    ad->Initialize();
  }
  // Frames until the time left is at most `left` (or none when it is already).
  void RunTo(float left) {
    while (ad->AdSpawnTime > left) world.Step(kFrame);
  }
  std::string timer() const { return ad->TimerText->text; }
};

TEST_F(AutoAdTest, TimerLabelRoundsSecondsHalfToEvenAndCarriesSixty) {
  Begin(120);
  // Ties go to the even second: 2.5 gives 2 but 3.5 gives 4. Rounding comes before the split into
  // minutes, so 59.5 becomes 60 and reads 1:00, not 0:60.
  struct Case {
    float seconds;
    const char* label;
  } cases[] = {{125.3f, "2:05"}, {59.6f, "1:00"}, {59.5f, "1:00"}, {58.5f, "0:58"},
               {9.4f, "0:09"},   {2.5f, "0:02"},  {3.5f, "0:04"},  {0.4f, "0:00"},
               {600, "10:00"},   {-0.01f, "0:00"}};
  for (const Case& c : cases) {
    ad->UpdateLevelTimer(c.seconds);
    EXPECT_EQ(timer(), c.label) << c.seconds;
  }
  // A long last frame overshoots zero: the share reads 0 %, not below.
  ad->AdSpawnTime = -1;
  // With a period of 120, a time left of -1 would be about -0.8 %.
  ad->FillBar();
  EXPECT_EQ(ad->FillPercentageText->text, "0 %");
}

TEST_F(AutoAdTest, StartsFullAndRaisesTheAlarmAtTenSeconds) {
  ad->IsShowPercentage = true;
  Begin(120);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(ad->FillPercentageText->gameObject().activeSelf());
  EXPECT_EQ(ad->TotalSpawnTime, 120);
  // Until the first counted frame the timer label itself reads 100 %; the next step replaces it
  // with the time.
  EXPECT_EQ(timer(), "100 %");
  EXPECT_EQ(ad->AdFiller->fillAmount(), 1.0f);
  world.Step(kFrame);
  EXPECT_EQ(timer(), "2:00");
  EXPECT_EQ(ad->FillPercentageText->text, "100 %");

  // Stops at 10.0625 s with the alarm still off; the next step lands on exactly 10, which already
  // counts as alarm time.
  RunTo(10 + kFrame);
  EXPECT_FALSE(ad->IsAlarmStart);
  EXPECT_EQ(alarm->transform().localScale(), engine::Vec3(1.0f));
  world.Step(kFrame);
  EXPECT_TRUE(ad->IsAlarmStart);
  // 10 of 120 s is 8.3 %, shown as 8.
  EXPECT_EQ(ad->FillPercentageText->text, "8 %");
  for (int i = 0; i < 4; ++i) world.Step(kFrame);
  EXPECT_GT(alarm->transform().localScale().x, 1.01f);
  EXPECT_LT(alarm->color.a, 0.99f);
  EXPECT_NEAR(ad->AdFiller->fillAmount(), ad->AdSpawnTime / 120, 0.01f);
}

TEST_F(AutoAdTest, ZeroWithNoBlockingPanelMakesTheAdvertDueAndStartsTheNextPeriod) {
  // Longer than ten seconds, so the alarm starts on the way and the checks at the end show it
  // being switched off again.
  Begin(12);
  RunTo(kFrame);
  testing::internal::CaptureStderr();
  world.Step(kFrame);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(log, std::vector<std::string>{"info: Show Interstitial AD"});
  EXPECT_EQ(timer(), "100 %");
  EXPECT_EQ(ad->AdSpawnTime, 12);
  EXPECT_TRUE(ad->IsTimerStart);
  EXPECT_FALSE(ad->IsAlarmStart);
  EXPECT_EQ(alarm->transform().localScale(), engine::Vec3(1.0f));
  // 11.9375 s are left, which rounds to 12.
  world.Step(kFrame);
  EXPECT_EQ(timer(), "0:12");
}

TEST_F(AutoAdTest, ABlockingPanelPutsTheAdvertOffByTwentySecondsEachTime) {
  Begin(12);
  pause->SetActive(true);
  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; ++round) {
    // The first round counts down from 12 s, the second from the 20 s that the blocked advert was
    // given.
    RunTo(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(ad->AdSpawnTime, 20) << round;
    // The alarm stays on although 20 s is above its ten-second mark; putting the advert off does
    // not quiet it.
    EXPECT_TRUE(ad->IsAlarmStart) << round;
  }
  pause->SetActive(false);
  RunTo(kFrame);
  world.Step(kFrame);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  // A single line for three arrivals at zero: the two blocked ones logged nothing.
  EXPECT_EQ(log, std::vector<std::string>{"info: Show Interstitial AD"});
  // The next period is the original 12 s again, not the 20 s of the delay.
  EXPECT_EQ(ad->AdSpawnTime, 12);
}

// A blocking panel counts by its own flag, even when a parent hides it.
TEST_F(AutoAdTest, ABlockingPanelCountsByItsOwnFlag) {
  SceneObject* outcome = world.CreateObject("Outcome");
  SceneObject* complete = world.CreateObject("LevelComplete", &outcome->transform());
  outcome->SetActive(false);
  // An empty reference in the list is passed over, and the panel after it still blocks.
  ad->IgnorePanels = {engine::Ref<SceneObject>(), complete};
  Begin(1);
  RunTo(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(ad->AdSpawnTime, 20);
}

TEST_F(AutoAdTest, PauseAndLostNetworkFreezeTheCount) {
  Begin(60);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  // Ten frames have taken 0.625 s, so 59.375 s are left.
  const float left = ad->AdSpawnTime;
  const std::string label = timer();
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(ad->AdSpawnTime, left);
  engine::Time::SetTimeScale(1);
  engine::Network::Override(NetworkReachability::NotReachable);
  EXPECT_FALSE(AutoAdController::IsInternetAvailable());
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(ad->AdSpawnTime, left);
  EXPECT_EQ(timer(), label);
  engine::Network::Override(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(AutoAdController::IsInternetAvailable());
  world.Step(kFrame);
  // The count goes on from where it stopped; time spent paused or offline is not made up.
  EXPECT_LT(ad->AdSpawnTime, left);
}

TEST_F(AutoAdTest, ResetMidAlarmRestoresTheFullPeriodAndTheQuietLook) {
  Begin(12);
  RunTo(5);
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  ASSERT_TRUE(ad->IsAlarmStart);
  ad->Reset();
  EXPECT_EQ(ad->AdSpawnTime, 12);
  EXPECT_FALSE(ad->IsAlarmStart);
  EXPECT_TRUE(ad->IsTimerStart);
  EXPECT_EQ(alarm->transform().localScale(), engine::Vec3(1.0f));
  // Setting the scale back is not enough: a tween still playing would change it again in the
  // frames below.
  EXPECT_FALSE(scaleUp->tween().IsPlaying());
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_EQ(alarm->transform().localScale(), engine::Vec3(1.0f));
  EXPECT_EQ(timer(), "0:12");
}

}  // namespace
