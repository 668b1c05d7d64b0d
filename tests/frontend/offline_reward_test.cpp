/*
 * Checks the cash paid for time away from the game, first as a bare formula and then through the
 * component that offers it in the menu. The fixture fixes the wall clock, builds the panel, menu,
 * label and cash group in a world, and wires an inactive reward to them. A test stores a past
 * moment, switches the reward on with Check, and then reads the screens, the label and the store.
 * The stored moment has to be written before Check, because the reward reads it as it starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../core/store_fixture.h"
#include "../support/log_messages.h"
#include "core/packed_date_time.h"
#include "core/save_data_manager.h"
#include "economy/cash_collection_controll.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "frontend/offline_reward.h"

namespace {

// The cash is minutes * 1000 / 3600 with the fraction dropped: 3 minutes give 0.83, so 0, and 4
// give 1.11, so 1. Negative times pay nothing. From 2147484 minutes on, the product no longer fits
// an int, and the result stays at 2147483647 / 3600 = 596523.
TEST(OfflineRewardCash, ThousandPerThirtySixHundredMinutesTruncated) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int minutes, cash;
  } cases[] = {{kMax / -2, 0},
               {-5, 0},
               {0, 0},
               {1, 0},
               {3, 0},
               {4, 1},
               {10, 2},
               {90, 25},
               {1440, 400},
               {3600, 1000},
               {2147483, 596523},
               {2147484, 596523},
               {kMax, 596523}};
  for (const Case& c : cases) EXPECT_EQ(OfflineRewardCash(c.minutes), c.cash) << c.minutes;
}

class OfflineRewardTest : public test::FreshStore {
 protected:
  static constexpr double kNow = 1704067200;  // 2024-01-01 00:00:00 UTC
  // The world has to be declared before the objects below, whose initializers create them in it.
  engine::World world;
  OfflineReward* reward = nullptr;
  CashCollectionControll* cash = nullptr;
  engine::SceneObject* panel = Object("WelcomeBack");
  engine::SceneObject* panelMenu = Object("Menu");
  engine::Text* label = Object("Amount")->AddComponent<engine::Text>();

  OfflineRewardTest() {
    // The same instant as kNow, written with a two-hour offset, so that mixing up local time and
    // UTC shows as an error of 7200 seconds.
    engine::WallClock::SetLocal("2024-01-01T02:00:00+02:00");
    panel->SetActive(false);
    panelMenu->SetActive(false);
    // A text the reward would not write itself, so a later "0" proves that the check set the
    // label.
    label->SetText("authored");
    BuildCashGroup();
    MakeReward();
  }
  // A reward not yet started, as a fresh load of the menu has it.
  void MakeReward() {
    engine::SceneObject* root = Object("OfflineReward");
    // Adding the component to an inactive object holds back its start until Check, when the
    // references below are in place.
    root->SetActive(false);
    reward = root->AddComponent<OfflineReward>();
    reward->panel = panel;
    reward->panelMenu = panelMenu;
    reward->textCash = label;
    reward->cashCollectionControll = cash;
  }
  // The clock is global, so the fixed time would otherwise carry over into later tests.
  ~OfflineRewardTest() override { engine::WallClock::Reset(); }

  engine::SceneObject* Object(const char* name, engine::SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // Two pieces flying to a counter.
  void BuildCashGroup() {
    engine::SceneObject* group = Object("CashGroup");
    group->SetActive(false);
    for (const char* piece : {"Piece0", "Piece1"}) Object(piece, group);
    cash = group->AddComponent<CashCollectionControll>();
    cash->StartingPosition = Object("Start");
    cash->TargetPosition = Object("Icon", Object("Counter"));
  }
  // A negative argument stores a moment in the future, as after the clock was set back.
  void StoreMomentSecondsAgo(double seconds) {
    store.SetString(
        "OfflineTimer",
        std::to_string(PackedDateTime::PackLocal(engine::WallClock::UnixSeconds() - seconds)));
  }
  void Check() {
    reward->gameObject().SetActive(true);
    world.Step(1.0f / 60);
  }
  // Rounds to whole frames at 60 a second: 0.45 gives 27 and 0.1 gives 6.
  void Seconds(float s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.Step(1.0f / 60);
  }
};

TEST_F(OfflineRewardTest, AFreshInstallShowsTheMenuAndStoresNothingUntilQuit) {
  Check();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(panelMenu->activeSelf());
  EXPECT_EQ(label->text, "0");
  EXPECT_FALSE(store.HasKey("OfflineTimer"));
  reward->OnApplicationQuit();
  // Unpacking with a zero offset yields UTC ticks, which are brought to Unix seconds to compare
  // with kNow.
  const auto stored = PackedDateTime::Parse(store.GetString("OfflineTimer"));
  ASSERT_TRUE(stored);
  EXPECT_NEAR(static_cast<double>(PackedDateTime::Unpack(*stored, [](double) { return 0; }).ticks -
                                  PackedDateTime::kUnixEpochTicks) /
                  PackedDateTime::kTicksPerSecond,
              kNow, 1);
}

TEST_F(OfflineRewardTest, TheTimeAwayDecidesThePanelAndTheAmount) {
  // The time decides whether the panel shows, not the amount: 180 seconds show it with 0 cash,
  // while 59.9 seconds, less than a whole minute, do not.
  struct Case {
    double secondsAway;
    bool shown;
    const char* amount;
  } cases[] = {{90 * 60, true, "25"}, {24 * 3600, true, "400"}, {180, true, "0"},
               {600, true, "2"},      {59.9, false, "0"},       {-3600, false, "0"}};
  for (const Case& c : cases) {
    StoreMomentSecondsAgo(c.secondsAway);
    const std::string before = store.GetString("OfflineTimer");
    panel->SetActive(false);
    // A reward checks once as it starts, so each case needs a new one.
    MakeReward();
    Check();
    EXPECT_EQ(panel->activeSelf(), c.shown) << c.secondsAway;
    EXPECT_EQ(label->text, c.amount) << c.secondsAway;
    EXPECT_FLOAT_EQ(cash->totalCash, std::stof(c.amount));
    // Showing the panel moves the stored moment to now; otherwise it stays.
    EXPECT_EQ(store.GetString("OfflineTimer") != before, c.shown) << c.secondsAway;
  }
}

TEST_F(OfflineRewardTest, CollectingPlaysTheCashFlyAndReturnsToTheMenuHalfASecondLater) {
  StoreMomentSecondsAgo(90 * 60);
  Check();
  reward->CollectOfflineReward();
  EXPECT_TRUE(cash->gameObject().activeSelf());
  // 27 frames leave the panel up and 6 more, 0.55 seconds in all, close it, which brackets the
  // half second.
  Seconds(0.45f);
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(panelMenu->activeSelf());
  Seconds(3);
  // The starting 100 and the 25 for 90 minutes, after three seconds for the pieces to land.
  EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), 125);
}

// Back from the first won level, the tutorial has hidden the home screen for the shop:
// the check leaves both screens as they are and keeps the time away for the next start
// of the menu, once the tutorial is done.
TEST_F(OfflineRewardTest, WhileTheTutorialLeadsThroughTheShopTheRewardWaits) {
  StoreMomentSecondsAgo(90 * 60);
  const std::string moment = store.GetString("OfflineTimer");
  panel->SetActive(true);  // as authored
  SaveDataManager::TutorialCurrentStep = 6;
  Check();
  // The step is a static, so it is put back at once to keep it out of other tests.
  SaveDataManager::TutorialCurrentStep = 0;
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(panelMenu->activeSelf());
  EXPECT_EQ(label->text, "0");
  EXPECT_EQ(cash->totalCash, 0);
  EXPECT_EQ(store.GetString("OfflineTimer"), moment);

  // Completion outranks the step counter: at the same step 6 the untouched moment now pays its
  // full 25.
  SaveDataManager::set_IsTutorialCompleted(1);
  SaveDataManager::TutorialCurrentStep = 6;  // a counter left over once it is done
  MakeReward();
  Check();
  SaveDataManager::TutorialCurrentStep = 0;
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(label->text, "25");
}

TEST_F(OfflineRewardTest, AStoredTextThatIsNoMomentCountsAsNoTimeAway) {
  store.SetString("OfflineTimer", "yesterday");
  testing::internal::CaptureStderr();
  Check();
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(panelMenu->activeSelf());
  // The unreadable text stays in the store, and exactly one warning quotes it.
  EXPECT_EQ(store.GetString("OfflineTimer"), "yesterday");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("warning: OfflineTimer holds 'yesterday'"), std::string::npos);
}

}  // namespace
