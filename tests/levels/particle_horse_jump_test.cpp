/*
 * Steps a level scene through simulated time and checks a sparkle that waits, leaps onto the
 * horse, rides it and shrinks away with it, after which a second sparkle is switched on. Start
 * builds the sparkle, and the Seconds calls add up, so each check depends on all the waits before
 * it.
 */
#include "levels/particle_horse_jump.h"

#include <gtest/gtest.h>

#include "level_scene.h"
#include "tests/support/log_messages.h"

namespace {
using engine::SceneObject;
using engine::Vec3;
using test::Near;

// A sparkle standing away from the horse, created on the level's first frame.
class ParticleHorseJumpTest : public test::LevelScene {
 protected:
  ParticleHorseJump* sparkle = nullptr;
  SceneObject* second = nullptr;

  ParticleHorseJumpTest() { game->ActiveHorse->SetPosition({6, 0, 6}); }
  // The object stays inactive until SecondParticle is set, so the component first wakes with its
  // fields in place. Without a second sparkle, `second` stays null and must not be read.
  void Start(bool withSecond = true) {
    SceneObject* o = Object("Sparkle", nullptr, false);
    o->transform().SetPosition({0, 2, 0});
    sparkle = o->AddComponent<ParticleHorseJump>();
    if (withSecond) sparkle->SecondParticle = second = Object("SecondSparkle", nullptr, false);
    o->SetActive(true);
  }
  engine::Transform& Sparkle() const { return sparkle->transform(); }
  engine::Transform& Horse() const { return game->ActiveHorse->transform(); }
};

// The checks fall at about 5.35, 5.95, 6.45, 9.35, 9.75 and 9.95 s. The first and fourth come just
// before the leap and the shrinking begin, so changing one wait moves every later check.
TEST_F(ParticleHorseJumpTest, WithTheDefaultsTheSparkleLeapsRidesAndShrinksAwayWithTheHorse) {
  Start();
  Seconds(5.35f);
  EXPECT_EQ(sparkle->Horse.get(), &Horse().gameObject());
  EXPECT_EQ(sparkle->Player.get(), &game->ActivePlayer->gameObject());
  EXPECT_TRUE(Near(Sparkle().position(), Vec3(0, 2, 0)));
  Seconds(0.6f);  // in the air
  EXPECT_GT(Sparkle().position().y, 2);
  EXPECT_LT(Sparkle().localScale().x, 1);
  Seconds(0.5f);  // landed at 6.4 s
  EXPECT_EQ(Sparkle().parent(), &Horse());
  EXPECT_TRUE(Near(Sparkle().localPosition(), Vec3(0, 1.28f, 0.47f)));
  EXPECT_NEAR(Sparkle().localScale().x, 0.85f, 1e-4);
  Seconds(2.9f);  // riding until 9.4 s
  EXPECT_NEAR(Sparkle().localScale().x, 0.85f, 1e-4);
  EXPECT_NEAR(Horse().localScale().x, 1, 1e-4);
  EXPECT_FALSE(second->activeSelf());
  Seconds(0.4f);
  EXPECT_NEAR(Horse().localScale().x, 0, 1e-4);
  EXPECT_GT(Sparkle().localScale().x, 0);
  EXPECT_FALSE(second->activeSelf());
  Seconds(0.2f);
  EXPECT_NEAR(Sparkle().localScale().x, 0, 1e-4);
  EXPECT_TRUE(second->activeSelf());
}

TEST_F(ParticleHorseJumpTest, WithoutASecondSparkleItStillShrinksAway) {
  Start(false);
  Seconds(10.5f);
  EXPECT_NEAR(Sparkle().localScale().x, 0, 1e-4);
  EXPECT_NEAR(Horse().localScale().x, 0, 1e-4);
}

// A rider spawned late is found at the next tenth-of-a-second check; the leap follows
// 5 s after it.
TEST_F(ParticleHorseJumpTest, ItWaitsForTheRiderAndWarnsWhenThereIsNoHorse) {
  // This copy lets the test hand the same rider back after the game's own reference is cleared.
  const engine::Ref<engine::AnimalController> rider = game->ActivePlayer;
  game->ActivePlayer.Reset();
  game->ActiveHorse.Reset();
  Start();
  Seconds(2);
  EXPECT_FALSE(sparkle->Player);
  game->ActivePlayer = rider;
  Seconds(0.12f);
  EXPECT_EQ(sparkle->Player.get(), &rider->gameObject());
  EXPECT_FALSE(sparkle->Horse);
  testing::internal::CaptureStderr();
  Seconds(5.1f);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(log, std::vector<std::string>({"warning: Horse object is not assigned"}));
  // Long enough for a whole leap and ride, had one started.
  Seconds(6);
  EXPECT_TRUE(Near(Sparkle().position(), Vec3(0, 2, 0)));
  EXPECT_FALSE(second->activeSelf());
}

}  // namespace
