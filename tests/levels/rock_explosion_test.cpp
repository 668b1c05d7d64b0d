/*
 * Tests how a rock breaks when something enters its trigger. Entries are simulated by calling
 * OnTriggerEnter directly with a tagged collider, and time is then moved on past the break and the
 * clearing of the pieces. The outcome is read from which of the two models is active, the
 * velocities and number of the pieces, and the count of break sounds.
 */
#include "levels/rock_explosion.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "stream_fixture.h"
#include "tests/support/log_messages.h"

namespace {
using engine::SceneObject;

class RockExplosionTest : public test::StreamScene {
 protected:
  // Declared before the two pointers below, whose initializers read it; members are initialized in
  // declaration order. The constructor body then runs the first frame on a complete rock.
  SceneObject* rockObject = BreakingRock("Rock", {0, 0, 10});
  RockExplosion* rock = rockObject->GetComponent<RockExplosion>();
  engine::BoxCollider* trigger = rockObject->GetComponent<engine::BoxCollider>();

  RockExplosionTest() { Frames(1); }
  // Something stepping into the rock: the rider's trigger box, or another's.
  engine::Collider& Visitor(const char* name, const char* tag) {
    SceneObject* o = Object(name);
    o->SetTag(tag);
    return *o->AddComponent<engine::BoxCollider>();
  }
  bool Broken() const { return !rock->OriginalRock->activeSelf(); }
  engine::Rigidbody* PieceBody(int index) const {
    return rock->BreakRock->transform()
        .GetChild(index)
        ->gameObject()
        .GetComponent<engine::Rigidbody>();
  }
};

TEST_F(RockExplosionTest, StartsIntactAndOnlyTheRiderBreaksIt) {
  EXPECT_FALSE(rock->BreakRock->activeSelf());
  EXPECT_TRUE(rock->OriginalRock->activeSelf());
  for (const char* tag : {"Animal", "Untagged"}) {
    // Cleared for each tag so that the second visitor has to set the flag again. The flag goes up
    // even for visitors that do not break the rock.
    rock->Collision = false;
    rock->OnTriggerEnter(Visitor("Horse", tag));
    EXPECT_TRUE(rock->Collision) << tag;
  }
  // Well past the 0.8 s break delay, so a break that was merely pending would show.
  Seconds(2);
  EXPECT_FALSE(Broken());
  EXPECT_EQ(RockBreakSounds(), 0);
}

TEST_F(RockExplosionTest, TheRiderBreaksItAfterEightTenthsAndThePiecesFlyOffForThreeSeconds) {
  testing::internal::CaptureStderr();
  rock->OnTriggerEnter(Visitor("Rider", "Player"));
  EXPECT_EQ(test::LogMessages(testing::internal::GetCapturedStderr()),
            std::vector<std::string>({"info: Collision Done"}));
  Seconds(0.75f);
  EXPECT_FALSE(Broken());
  Seconds(0.1f);
  EXPECT_TRUE(Broken());
  EXPECT_TRUE(rock->BreakRock->activeSelf());
  EXPECT_FALSE(trigger->enabled());
  EXPECT_EQ(RockBreakSounds(), 1);
  ASSERT_EQ(rock->BreakRock->transform().childCount(), 2);
  // Away from the rock's centre on either side, and lifted.
  EXPECT_GT(PieceBody(0)->velocity().x, 0);
  EXPECT_LT(PieceBody(1)->velocity().x, 0);
  EXPECT_GT(PieceBody(0)->velocity().y, 0);

  // The break came at 0.8 s and the clock stands at 0.85 s. This wait ends 2.95 s after the break,
  // the next one 3.15 s after it, on either side of the three seconds.
  Seconds(2.9f);
  EXPECT_EQ(rock->BreakRock->transform().childCount(), 2);
  Seconds(0.2f);
  EXPECT_EQ(rock->BreakRock->transform().childCount(), 0);
}

TEST_F(RockExplosionTest, TwoEntriesWithinTheDelayBreakItTwice) {
  engine::Collider& rider = Visitor("Rider", "Player");
  rock->OnTriggerEnter(rider);
  Seconds(0.5f);
  // The entries at 0 s and 0.5 s each start their own delay, so the breaks fall at 0.8 s and 1.3
  // s. The checks below run at 0.85 s and 1.35 s, one after each break.
  rock->OnTriggerEnter(rider);
  Seconds(0.35f);
  ASSERT_TRUE(Broken());
  const float first = PieceBody(0)->velocity().x;
  Seconds(0.5f);
  EXPECT_GT(PieceBody(0)->velocity().x, first);  // a second push on the same pieces
  EXPECT_EQ(RockBreakSounds(), 2);
  Seconds(3);
  EXPECT_EQ(rock->BreakRock->transform().childCount(), 0);
}

}  // namespace
