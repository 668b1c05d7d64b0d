#include "levels/whispering_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "riding_level_scene.h"
#include "tests/support/log_messages.h"

namespace {
using engine::SceneObject;
using engine::Vec3;
using test::Near;

// The Whispering level started on the small scene: its first frame has run. The
// dismount button's own action is counted, as the rider's dismount would be.
class WhisperingTest : public test::RidingLevelScene {
 protected:
  WhisperingManager* level = nullptr;
  SceneObject* flower = nullptr;
  SceneObject* failedSet = nullptr;
  int dismounts = 0;

  // The level object stays inactive until the marks, flower and failure set are assigned, so the
  // script finds them in place when its first frame runs.
  WhisperingTest() {
    hud->gamePlay.DismountButton->onClick.AddListener([this] { ++dismounts; });
    // The failure test expects mode 1 with ability 1 to become active, so the horse needs this
    // entry.
    game->ActiveHorse->modes = {{1, 1, "Caught", 0}};
    SceneObject* root = Object("Level", nullptr, false);
    level = root->AddComponent<WhisperingManager>();
    level->PlayerPos = playerPos;
    level->HorsePos = horsePos;
    level->DestinationTarget = Object("PathEnd", root);
    level->Waypoint = Mark("Waypoint", {40, 0, -10});
    flower = Mark("Flower", {10, 0, 50}, 30);
    // Starts disabled, so a later enabled() can only mean that the script switched it on.
    flower->AddComponent<engine::Animator>()->SetEnabled(false);
    level->Flower = flower;
    failedSet = Mark("FailedObjects", {-20, 0, 35}, -60);
    // Order matters: the failure test finds the open part as child 0 and the closed one as child
    // 1.
    Object("Open", failedSet);
    Object("Closed", failedSet, false);
    level->FailedObjects = failedSet;
    root->SetActive(true);
    GiveHorseABody().SetUseGravity(false);  // no ground to stand on here
    Frames(1);
  }

  // Placed, on the horse's back, with the path showing or not.
  void PlacedWithPath(bool showing) {
    // Placing happens about 0.3 s after the start, so 0.4 s leaves a margin.
    Seconds(0.4f);
    game->ButtonsClicked(showing ? "PathOn" : "PathOff");
  }
  // Relative to the horse's parent, so after an ending it is the turn within the flower or the
  // failure set.
  float LocalYaw() const { return Horse().transform().localEulerAngles().y; }
  int Boxes() const {
    int boxes = 0;
    // Each successful cast adds 1, so plain and trigger boxes are counted alike.
    for (const auto& component : Horse().components())
      boxes += dynamic_cast<engine::BoxCollider*>(component.get()) != nullptr;
    return boxes;
  }
};

TEST_F(WhisperingTest, PlacingHangsThePathEndOnTheHorseAndMakesItATaggedTrigger) {
  EXPECT_EQ(level->Dismount, hud->gamePlay.DismountButton);
  // One frame and 0.25 s leave the level's horse unset; 0.1 s more takes the time past the
  // placing.
  Seconds(0.25f);
  EXPECT_FALSE(level->Horse);
  Seconds(0.1f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(5, 0, 2)));
  EXPECT_EQ(level->Player.get(), &Rider());
  EXPECT_EQ(level->Horse.get(), &Horse());
  EXPECT_EQ(level->DestinationTarget->transform().parent(), &Horse().transform());
  // This is where placing puts the horse. The second position check moves the horse alone and
  // expects the path's end to follow as its child.
  EXPECT_TRUE(Near(level->DestinationTarget->transform().position(), Vec3(-3, 0, 4)));
  game->ActiveHorse->SetPosition({6, 0, 12});
  EXPECT_TRUE(Near(level->DestinationTarget->transform().position(), Vec3(6, 0, 12)));
  EXPECT_TRUE(Horse().CompareTag("Animal"));
  EXPECT_EQ(Boxes(), 1);
  EXPECT_TRUE(Horse().GetComponent<engine::BoxCollider>()->isTrigger());
}

// A box the horse already had becomes the trigger; the added one stays solid.
TEST_F(WhisperingTest, AHorseWithABoxEndsWithTwoTheFirstATrigger) {
  // Added before the placing runs, so it comes ahead of the level's own box among the horse's
  // components.
  auto* own = Horse().AddComponent<engine::BoxCollider>();
  Seconds(0.35f);
  EXPECT_EQ(Boxes(), 2);
  EXPECT_TRUE(own->isTrigger());
  for (const auto& component : Horse().components())
    if (auto* box = dynamic_cast<engine::BoxCollider*>(component.get()); box && box != own) {
      EXPECT_FALSE(box->isTrigger());
    }
}

TEST_F(WhisperingTest, PlayPromptsTheTrailAndMountingPromptsTheWillow) {
  Click(*hud->gamePlay.PlayButton);
  // The prompt is due two seconds after the click: still empty at 1.9 s, written by 2.1 s.
  Seconds(1.9f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Track the trail of stardust to the magic horse!");
  ClickMount();
  Seconds(1.9f);
  // Empty again, so the first prompt has been cleared by now and the second has not yet come.
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Seek shelter beneath the magical willow!");
}

// Mounting always sends "PathOff", dismounting always "PathOn", whatever showed.
TEST_F(WhisperingTest, MountingTurnsTheGuidanceOffAndDismountingOn) {
  for (bool showing : {false, true}) {
    PlacedWithPath(showing);
    ClickMount();
    EXPECT_FALSE(level->DestinationTarget->activeSelf());
    EXPECT_FALSE(game->IsPathEnable);
    // The button that turns the path off shows only while the path is on, so it goes with the flag
    // here.
    EXPECT_FALSE(PathButtonsShowOff());
    ClickDismount();
    EXPECT_TRUE(level->DestinationTarget->activeSelf());
    EXPECT_TRUE(game->IsPathEnable);
    EXPECT_TRUE(PathButtonsShowOff());
  }
}

// Both outcomes start their cut scene at once and write the line only when the path
// was showing.
TEST_F(WhisperingTest, EitherOutcomeHidesAShowingPathWithItsLogLine) {
  // The number is also the cut scene's index in AllCutScenes: 1 for the flower, 2 for the failure.
  for (int outcome : {1, 2}) {
    for (bool showing : {false, true}) {
      PlacedWithPath(showing);
      testing::internal::CaptureStderr();
      outcome == 1 ? level->CollideWithFlower() : level->CollideWithFailed();
      const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
      const bool written =
          std::find(log.begin(), log.end(), "info: Level Complete oooooo") != log.end();
      EXPECT_EQ(written, showing) << outcome;
      EXPECT_FALSE(game->IsPathEnable);
      // The ending clears the flag but leaves the buttons as they were, so they still match the
      // earlier state.
      EXPECT_EQ(PathButtonsShowOff(), showing);
      Frames(2);
      EXPECT_TRUE(CutSceneShown(outcome));
      // All four passes share one scene; hiding the cut scene makes the next pass prove that it is
      // started again.
      cutScenes->AllCutScenes[outcome]->SetActive(false);
    }
  }
}

TEST_F(WhisperingTest, AtTheFlowerTheHorseSettlesInTurnedRoundAndVanishes) {
  PlacedWithPath(true);
  auto& horse = *game->ActiveHorse;
  horse.ActivateState(engine::AnimalState::Locomotion);
  level->CollideWithFlower();
  EXPECT_EQ(horse.currentState(), engine::AnimalState::Idle);
  EXPECT_EQ(Horse().transform().parent(), &flower->transform());
  // The horse is reparented at once but becomes kinematic only with the settling, between 0.25 s
  // and 0.35 s after the collision.
  EXPECT_FALSE(Horse().GetComponent<engine::Rigidbody>()->isKinematic());
  Seconds(0.25f);
  EXPECT_FALSE(Horse().GetComponent<engine::Rigidbody>()->isKinematic());
  Seconds(0.1f);
  EXPECT_TRUE(Horse().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(Near(Horse().transform().localPosition(), Vec3(0)));
  EXPECT_NEAR(LocalYaw(), 180, 1e-3);
  // Local zero under a flower at (10, 0, 50) gives that same place in the scene.
  EXPECT_TRUE(Near(HorseAt(), Vec3(10, 0, 50)));
  EXPECT_FALSE(flower->GetComponent<engine::Animator>()->enabled());
  // Counted from the collision, the animator is off at 0.35 s and on by 1.35 s; the horse is still
  // active at 6.25 s and gone by 6.45 s.
  Seconds(1);
  EXPECT_TRUE(flower->GetComponent<engine::Animator>()->enabled());
  Seconds(4.9f);
  EXPECT_TRUE(Horse().activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(Horse().activeSelf());
  EXPECT_EQ(dismounts, 0);
}

// Ground just under the flower and just over the failure set's mark, in reach of the
// horse's ground probe: held there, the horse stays at local position zero.
TEST_F(WhisperingTest, TheHeldHorseStaysWhereEachOutcomePutsIt) {
  struct Case {
    const char* outcome;
    bool won;  // the flower, or else the failure set
    SceneObject* holder;
    float ground;  // the ground's top, from the holder
  };
  const Case cases[] = {
      {"flower", true, flower, -0.03f},
      {"failure set", false, failedSet, 0.11f},
  };
  engine::PhysicsWorld physics(world);  // for the grounds, from here on
  PlacedWithPath(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    game->ActiveHorse->SetEnabled(true);  // its controller running, as in play
    SceneObject* ground = Object("Ground");
    ground->transform().SetPosition(c.holder->transform().position() + Vec3(0, c.ground - 0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vec3(20, 1, 20));
    c.won ? level->CollideWithFlower() : level->CollideWithFailed();
    Seconds(0.35f);
    ASSERT_EQ(Horse().transform().parent(), &c.holder->transform());
    Frames(30);
    EXPECT_TRUE(Near(Horse().transform().localPosition(), Vec3(0)))
        << "moved to " << Horse().transform().localPosition().y << " from the holder";
  }
}

// The trapped horse plays its mode, the dismount button is pressed for the rider,
// which also brings the guidance back, and the rider walks off to the waypoint.
TEST_F(WhisperingTest, InTheFailureSetTheHorseIsCaughtAndTheRiderWalksAway) {
  PlacedWithPath(false);
  ClickMount();
  testing::internal::CaptureStderr();
  level->CollideWithFailed();
  EXPECT_FALSE(failedSet->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(Horse().transform().parent(), &failedSet->transform());
  Seconds(0.35f);
  EXPECT_TRUE(Horse().GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_NEAR(LocalYaw(), 145, 1e-3);
  EXPECT_TRUE(Near(HorseAt(), Vec3(-20, 0, 35)));
  // Now 1.75 s after the collision: the open part went at once, while the closed one appears only
  // between here and 1.85 s.
  Seconds(1.4f);
  EXPECT_FALSE(failedSet->transform().GetChild(1)->gameObject().activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(failedSet->transform().GetChild(1)->gameObject().activeSelf());
  // The set closes before the horse's mode starts, which follows by about 2.05 s.
  EXPECT_NE(game->ActiveHorse->currentMode(), 1);
  Seconds(0.2f);
  EXPECT_EQ(game->ActiveHorse->currentMode(), 1);
  EXPECT_EQ(game->ActiveHorse->currentAbility(), 1);
  EXPECT_FALSE(game->IsPathEnable);
  // Reaches about 3.95 s; the dismount press falls in the next 0.1 s, roughly two seconds after
  // the mode began.
  Seconds(1.9f);
  EXPECT_EQ(dismounts, 0);
  Seconds(0.1f);
  EXPECT_EQ(dismounts, 1);
  EXPECT_TRUE(level->DestinationTarget->activeSelf());
  EXPECT_TRUE(game->IsPathEnable);  // the simulated dismount turned the path back on
  // The walking rider appears only after the dismount, within the next 0.2 s, and heads for the
  // waypoint.
  EXPECT_FALSE(riderAI->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(riderAI->activeSelf());
  EXPECT_EQ(riderAI->GetComponent<engine::AIControl>()->target, level->Waypoint);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_NE(std::find(log.begin(), log.end(), "info: Button Pressed"), log.end());
  EXPECT_TRUE(CutSceneShown(2));
}

}  // namespace
