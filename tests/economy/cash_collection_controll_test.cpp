#include "economy/cash_collection_controll.h"

#include <gtest/gtest.h>

#include "core/save_data_manager.h"
#include "engine/base/time.h"
#include "tests/gameplay/gameplay_fixture.h"
#include "tests/support/store_kill.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 0.01f;

// A reward group on the level-complete panel of a gameplay HUD: pieces laid out along
// x, bursting from below and flying up into the counter's target.
class CashFlyTest : public test::GameplayFixture {
 protected:
  SceneObject* counter = world.CreateObject("Counter");
  // As a child of the counter, the target follows when the counter is moved below.
  SceneObject* target = world.CreateObject("Target", &counter->transform());
  SceneObject* start = world.CreateObject("Start");
  SceneObject* group = world.CreateObject("CashGroup");
  CashCollectionControll* cash = nullptr;

  CashFlyTest() {
    hud->gamePlay.textCash = Label("CashLabel");
    counter->transform().SetPosition(Vec3(0, 10, 0));
    start->transform().SetPosition(Vec3(0, -10, 0));
    // The group is inactive while the component is added and wired, so the animation waits for
    // Pay() and finds its fields filled.
    group->SetActive(false);
    cash = group->AddComponent<CashCollectionControll>();
    cash->TargetPosition = target;
    cash->StartingPosition = start;
  }

  void Pieces(int count) {
    for (int i = 0; i < count; ++i)
      world.CreateObject("Piece", &group->transform())->transform().SetPosition(Vec3(i, 0, 0));
  }
  void Pay(float reward) {
    cash->totalCash = reward;
    group->SetActive(true);
  }
  engine::Transform& Piece(int i) const { return *group->transform().GetChild(i); }
  float time() const { return static_cast<float>(engine::Time::time()); }
};

TEST_F(CashFlyTest, PiecesArriveInTurnAndEachCreditsAShare) {
  Pieces(4);
  Pay(10);
  // 10 shared by 4 pieces.
  EXPECT_EQ(cash->pricepercash, 2.5f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Piece(i).position(), Vec3(0, -10, 0)) << i;

  std::vector<float> credited;  // the time of each credit
  float hidden = 0;
  float total = SaveDataManager::totalCash();
  // Credits are found by comparing the total after each frame. Arrivals are 0.05 s apart, five
  // frames, so two shares should never fall into one frame; if they did, the difference would be 5
  // and the check on 2.5 would fail.
  while (time() < 2.5f) {
    world.Step(kFrame);
    if (time() > 0.44f && time() < 0.46f) {  // the last piece rests at its layout point
      EXPECT_LT(glm::distance(Piece(3).position(), Vec3(3, 0, 0)), 1e-3f);
    }
    if (const float now = SaveDataManager::totalCash(); now != total) {
      EXPECT_FLOAT_EQ(now - total, 2.5f);
      credited.push_back(time());
      total = now;
    }
    // Keeps the first frame on which the group is seen hidden. It is taken from the same clock
    // reading as the credits, so the two can be compared exactly.
    if (!group->activeSelf() && hidden == 0) hidden = time();
  }
  // Piece j lands at 1.35 + j * 0.05 s and is credited 0.02 s later; each link of the
  // chain of tweens may start a frame late.
  ASSERT_EQ(credited.size(), 4u);
  // Expected at 1.37, 1.42, 1.47 and 1.52 s.
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(credited[j], 1.37f + 0.05f * j, 0.035f) << j;
  // The group hides at the third credit of four, yet the fourth still arrives: the last piece's
  // flight must go on after its group is inactive.
  EXPECT_FLOAT_EQ(hidden, credited[2]);  // once all pieces but one have arrived
  // The default 100 plus the reward of 10.
  EXPECT_EQ(hud->gamePlay.textCash->text, "110");
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Piece(i).gameObject().activeSelf()) << i;
    EXPECT_EQ(Piece(i).position(), target->transform().position()) << i;
  }
  EXPECT_EQ(counter->transform().localScale(), Vec3(1));
}

struct Reward {
  const char* name;
  int pieces;
  float reward;
  float credited;
  bool groupHides;
};

class CashFlyRewards : public CashFlyTest, public ::testing::WithParamInterface<Reward> {};

TEST_P(CashFlyRewards, CreditTheWholeRewardInShares) {
  const Reward& r = GetParam();
  Pieces(r.pieces);
  Pay(r.reward);
  world.Step(kFrame);
  const float before = SaveDataManager::totalCash();
  // 300 frames are 3 s, longer than the flights take.
  for (int i = 0; i < 300; ++i) world.Step(kFrame);
  EXPECT_NEAR(SaveDataManager::totalCash() - before, r.credited, 1e-4f);
  EXPECT_EQ(group->activeSelf(), !r.groupHides);
  EXPECT_EQ(cash->index2, r.pieces);
}

// With no pieces there is nothing to carry the reward, so it is not credited and the group stays
// visible. A zero reward still flies and hides the group. Three shares of 10 are 3.3333 each,
// which is why the sum is compared with a tolerance.
INSTANTIATE_TEST_SUITE_P(Groups, CashFlyRewards,
                         ::testing::Values(Reward{"OnePieceTakesItAll", 1, 10, 10, true},
                                           Reward{"NoPiecesNothingHappens", 0, 10, 0, false},
                                           Reward{"NothingToPay", 3, 0, 0, true},
                                           Reward{"UnevenShares", 3, 10, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashFlyTest, WithoutTheGameplayHudTheStoreIsCredited) {
  // Without the manager the counter label can't be reached, so it stays empty while both shares of
  // 15 still go to the store.
  GameManager::Instance.Reset();  // as in the main menu
  Pieces(2);
  Pay(30);
  const float before = SaveDataManager::totalCash();
  for (int i = 0; i < 300; ++i) world.Step(kFrame);
  EXPECT_FLOAT_EQ(SaveDataManager::totalCash() - before, 30);
  EXPECT_EQ(hud->gamePlay.textCash->text, "");
}

// The group goes with its scene (HOME on the complete screen, or quitting) at some point
// of its run: what has not landed is credited then, so the reward is paid whole, once.
TEST_F(CashFlyTest, AGroupDestroyedMidRunStillPaysTheWholeRewardOnce) {
  struct Case {
    float seconds;  // of the run before it goes
    int landed;     // pieces credited by then
  } cases[] = {{0, 0}, {1.4f, 1}, {1.5f, 3} /* hidden, the last piece in flight */, {3, 4}};
  for (const Case& c : cases) {
    SceneObject* run = world.CreateObject("CashGroup");
    run->SetActive(false);
    for (int i = 0; i < 4; ++i) world.CreateObject("Piece", &run->transform());
    auto* cash = run->AddComponent<CashCollectionControll>();
    cash->TargetPosition = target;
    cash->StartingPosition = start;
    cash->totalCash = 10;
    const float before = SaveDataManager::totalCash();
    run->SetActive(true);
    for (float t = 0; t < c.seconds; t += kFrame) world.Step(kFrame);
    EXPECT_EQ(cash->index2, c.landed) << c.seconds;
    world.DestroyNow(run);
    EXPECT_FLOAT_EQ(SaveDataManager::totalCash() - before, 10) << c.seconds;
    for (int i = 0; i < 300; ++i) world.Step(kFrame);
    EXPECT_FLOAT_EQ(SaveDataManager::totalCash() - before, 10) << "nothing more lands";
  }
}

// A run killed at any store write of its coins (the reward owed as it starts, then each
// landing's credit and what is still owed) leaves cash and owed cash that add up to the
// reward, and the next start pays what is owed: the whole reward, once. Killed as the
// reward is first owed, the claim never happened: nothing is paid. The stored total is
// a float, so shares of 10 / 3 added to it round in its last place.
TEST_F(CashFlyTest, AKillWhileTheCoinsFlyLosesNoneOfTheReward) {
  Pieces(3);
  const float before = SaveDataManager::totalCash();
  for (int write = 1; write <= 8; ++write) {
    SaveDataManager::set_totalCash(before);
    const bool killed = test::KilledAtStoreWrite(dir, write, [&] {
      Pay(10);
      for (int i = 0; i < 300; ++i) world.Step(kFrame);
    });
    EXPECT_EQ(killed, write < 8) << write;
    SaveDataManager::PayCashOwed();
    EXPECT_NEAR(SaveDataManager::totalCash() - before, write == 1 ? 0 : 10, 1e-4f) << write;
    EXPECT_EQ(SaveDataManager::cashOwed(), 0) << write;
  }
}

}  // namespace
