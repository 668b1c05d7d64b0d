/*
 * Covers the two kinds of cash object: a pickup that credits one unit when collected, and a
 * decorative piece that flies to the counter and credits nothing. Both reach the counter through
 * the gameplay HUD that the fixture fills in. The flight is checked by stepping the clock to fixed
 * times, so the piece has to be activated at time zero.
 */
#include "economy/cash.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/save_data_manager.h"
#include "economy/cash_move.h"
#include "engine/base/time.h"
#include "engine/content/object_data.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// A gameplay HUD whose cash counter sits at (0, 5, 0).
class CashTest : public test::GameplayFixture {
 protected:
  SceneObject* counter = world.CreateObject("CashTarget");

  CashTest() {
    hud->gamePlay.textCash = Label("CashLabel");
    hud->gamePlay.cashTargetPositon = counter;
    counter->transform().SetPosition(Vec3(0, 5, 0));
  }
};

TEST_F(CashTest, CollectingAPickupCreditsOneAndBurstsAboveIt) {
  // The effect is built in memory, and its root name is what the search below looks for.
  auto effect = std::make_shared<engine::TemplateData>();
  effect->file = "test/burst.json";
  effect->root.name = "Burst";
  SceneObject* pickup = world.CreateObject("Coin");
  pickup->transform().SetPosition(Vec3(2, 0, 3));
  auto* coin = pickup->AddComponent<Cash>();
  coin->ExplosionEffect = engine::Template(effect->file, effect);

  coin->collectStar();
  // The default 100 plus one.
  EXPECT_FLOAT_EQ(SaveDataManager::totalCash(), 101);
  EXPECT_EQ(hud->gamePlay.textCash->text, "101");
  EXPECT_FALSE(pickup->activeSelf());
  SceneObject* burst = nullptr;
  for (SceneObject* o : world.AllObjects())
    if (o->name() == "Burst") burst = o;
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().position(), Vec3(2, 1, 3));
}

TEST_F(CashTest, ADecorativePieceFliesIntoTheCounterAndPulsesIt) {
  SceneObject* piece = world.CreateObject("Piece");
  // The flight begins on activation, so the piece stays inactive until startingPosition is set.
  piece->SetActive(false);
  piece->AddComponent<CashMove>()->startingPosition = Vec3(0, -5, 0);
  const float before = SaveDataManager::totalCash();
  piece->SetActive(true);
  EXPECT_EQ(piece->transform().position(), Vec3(0, -5, 0));
  // The scale shrinks from 1.3 to 1.1 on the way.
  EXPECT_EQ(piece->transform().localScale(), Vec3(1.3f));
  while (engine::Time::time() < 0.34) world.Step(0.01f);
  EXPECT_TRUE(piece->activeSelf());  // a flight lasts 0.35 s at least
  while (engine::Time::time() < 0.58) world.Step(0.01f);
  EXPECT_FALSE(piece->activeSelf());  // and 0.55 s at most
  EXPECT_EQ(piece->transform().position(), Vec3(0, 5, 0));
  EXPECT_EQ(piece->transform().localScale(), Vec3(1.1f));
  // The counter's pulse begins when the piece lands and is still under way here; by 1.2 s it has
  // returned to scale 1.
  EXPECT_GT(counter->transform().localScale().x, 1.0f);
  while (engine::Time::time() < 1.2) world.Step(0.01f);
  EXPECT_EQ(counter->transform().localScale(), Vec3(1));
  EXPECT_EQ(SaveDataManager::totalCash(), before);
}

}  // namespace
