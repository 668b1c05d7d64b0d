/*
 * Tests PathofLightManager from its first frame to a win or a loss. The fixture readies the level
 * and runs one frame; each test then moves time on with Seconds or Frames and drives the level
 * through HUD clicks, its own methods or the game's button commands. Results are read back from
 * the shared scene: which object the destination target hangs under, the prompt text, the pose of
 * the horse and the cut scene shown. The characters are placed only after a short delay, so tests
 * that end the level wait past it first.
 */
#include "levels/pathof_light_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/ui/event_trigger.h"
#include "riding_level_scene.h"

namespace {
using engine::SceneObject;
using engine::Vec3;
using test::Near;

// The Path of Light level started on the small scene: its first frame has run.
class PathOfLightTest : public test::RidingLevelScene {
 protected:
  PathofLightManager* level = nullptr;

  PathOfLightTest() {
    // Built inactive so that the marks below are assigned before the component starts. Activating
    // it comes last, and the single frame after that runs its first-frame work.
    SceneObject* root = Object("Level", nullptr, false);
    level = root->AddComponent<PathofLightManager>();
    level->PlayerPos = playerPos;
    level->HorsePos = horsePos;
    // It begins under the level object. The level redirects the path by hanging this target under
    // another object, so its parent tells where the path leads.
    level->DestinationTarget = Object("PathEnd", root);
    level->LevelStartPath = Mark("GlowStart", {20, 0, 40});
    // The two end marks differ in position and in yaw (45 and 180 degrees), so a test can tell
    // from the horse's pose alone which ending moved it.
    level->LevelFailedPoint = Mark("FailedPoint", {-8, 1, 30}, 45);
    level->LevelCompletePoint = Mark("CompletePoint", {20, 2, 90}, 180);
    level->Waypoint = Mark("Waypoint", {25, 0, 120});
    root->SetActive(true);
    Frames(1);
  }

  engine::Transform* Goal() const { return level->DestinationTarget->transform().parent(); }
  bool GoalIsHorse() const { return Goal() == &Horse().transform(); }
  bool GoalIsGlowStart() const { return Goal() == &level->LevelStartPath->transform(); }
};

TEST_F(PathOfLightTest, TheFirstFrameSwitchesOffFlyingAndRunningHidesDismountAndLeadsToTheHorse) {
  EXPECT_FALSE(level->isChecked);
  EXPECT_FALSE(level->isMount);
  EXPECT_FALSE(hud->gamePlay.DismountButton->gameObject().activeSelf());
  // Both components matter: a control could still react through its EventTrigger if only its
  // Button were made non-interactable.
  for (SceneObject* control :
       {hud->gamePlay.FlyButton.get(), hud->gamePlay.PlayerRunButton.get()}) {
    EXPECT_FALSE(control->GetComponent<engine::Button>()->interactable) << control->name();
    EXPECT_FALSE(control->GetComponent<engine::EventTrigger>()->enabled()) << control->name();
  }
  EXPECT_TRUE(GoalIsHorse());
  // A zero local position means the target sits exactly on its new parent, with no offset left
  // over from its old place.
  EXPECT_TRUE(Near(level->DestinationTarget->transform().localPosition(), Vec3(0)));
}

TEST_F(PathOfLightTest, PlacingKeepsTheCharactersAndMakesTheHorseATaggedTrigger) {
  // The two waits bracket the placement: at 0.25 s the level has no Horse reference yet, at 0.35 s
  // it has one.
  Seconds(0.25f);
  EXPECT_FALSE(level->Horse);
  Seconds(0.1f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(5, 0, 2)));
  EXPECT_TRUE(Near(HorseAt(), Vec3(-3, 0, 4)));
  EXPECT_EQ(level->Player.get(), &Rider());
  EXPECT_EQ(level->Horse.get(), &Horse());
  auto* box = Horse().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(Horse().CompareTag("Animal"));
}

// A box the horse already has is the one made a trigger: no second box.
TEST_F(PathOfLightTest, AHorseWithABoxKeepsThatOneBox) {
  // Added before the delay has run out, so the placement finds a box already there.
  Horse().AddComponent<engine::BoxCollider>();
  Seconds(0.35f);
  int boxes = 0;
  // Walks all the components because GetComponent hands back one box and would not reveal a
  // second.
  for (const auto& component : Horse().components())
    boxes += dynamic_cast<engine::BoxCollider*>(component.get()) != nullptr;
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(Horse().GetComponent<engine::BoxCollider>()->isTrigger());
}

TEST_F(PathOfLightTest, ThePathLeadsToTheGlowOnlyWhileRidingTowardsIt) {
  struct Case {
    bool mounted, reached, towardsGlow;
  };
  // Every combination of the two flags. Only mounted and not yet at the glow, the second case,
  // sends the path to the glow; the other three lead to the horse.
  const Case cases[] = {
      {false, false, false}, {true, false, true}, {false, true, false}, {true, true, false}};
  for (const Case& c : cases) {
    // No time passes inside the loop, so the goal has to move within these calls. Each round sets
    // both flags, so nothing carries over from the case before.
    level->MountChecked(c.mounted);
    level->CollideChecked(c.reached);
    EXPECT_EQ(GoalIsGlowStart(), c.towardsGlow) << c.mounted << c.reached;
    EXPECT_EQ(GoalIsHorse(), !c.towardsGlow) << c.mounted << c.reached;
    EXPECT_TRUE(Near(level->DestinationTarget->transform().localPosition(), Vec3(0)));
  }
}

TEST_F(PathOfLightTest, TheHudButtonsSteerThePathAndThePathFollowsTheHorse) {
  Seconds(0.4f);  // placed
  // Switching the path on does not choose its goal: on foot it still leads to the horse.
  Click(*hud->gamePlay.PathOnButton);
  EXPECT_TRUE(GoalIsHorse());
  ClickMount();
  EXPECT_TRUE(level->isMount);
  EXPECT_TRUE(GoalIsGlowStart());
  level->CollideChecked(true);
  EXPECT_TRUE(GoalIsHorse());
  ClickDismount();
  EXPECT_FALSE(level->isMount);
  EXPECT_TRUE(GoalIsHorse());
  // No level method is called after this move. The target follows because it is a child of the
  // horse at local zero, so it ends up at (7, 0, 9) too.
  game->ActiveHorse->SetPosition({7, 0, 9});
  EXPECT_TRUE(Near(level->DestinationTarget->transform().position(), Vec3(7, 0, 9)));
}

TEST_F(PathOfLightTest, EachPromptShowsAfterItsOwnDelay) {
  Click(*hud->gamePlay.PlayButton);
  // The opening prompt is due 2 s after the click: absent at 1.9 s, present at 2.1 s.
  Seconds(1.9f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Follow the signs your unicorn is out there!");

  ClickMount();
  EXPECT_TRUE(GoalIsGlowStart());  // the goal moves at once, the prompt later
  Seconds(1.9f);
  // The opening text is already gone while the mounting prompt is still pending.
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Search the glowing trail to find your way!");

  ClickDismount();
  level->CollideChecked(true);  // on foot: the goal stays on the horse
  EXPECT_TRUE(GoalIsHorse());
  // Reaching the glow has a shorter delay than the other two prompts, about half a second: nothing
  // at 0.4 s, the text at 0.6 s.
  Seconds(0.4f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Trust the glow follow the path of light!");

  level->CollideChecked(false);  // leaving the glow says nothing
  ClickDismount();
  // Three seconds outlast both delays seen above, so a prompt started by leaving the glow or
  // dismounting would have replaced the text by now.
  Seconds(3);
  EXPECT_EQ(prompt->text, "Trust the glow follow the path of light!");
}

TEST_F(PathOfLightTest, WinningFreezesTheHorseAtTheFinishSendsItWalkingAndEndsNextFrame) {
  Seconds(0.4f);
  engine::Rigidbody& body = GiveHorseABody();
  // Turns the path on first, so that the check for false a frame later shows a real change.
  game->ButtonsClicked("PathOn");
  level->LevelComplete();
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(body.useGravity());
  EXPECT_TRUE(Near(HorseAt(), Vec3(20, 2, 90)));
  EXPECT_NEAR(Horse().transform().eulerAngles().y, 180, 1e-3);
  EXPECT_FALSE(hud->gamePlay.Joystick->activeSelf());
  EXPECT_TRUE(horseAI->activeSelf());
  EXPECT_EQ(horseAI->GetComponent<engine::AIControl>()->target, level->Waypoint);
  EXPECT_TRUE(game->IsPathEnable);
  Frames(1);  // the cut scene is started a frame later, and the path hidden
  EXPECT_FALSE(game->IsPathEnable);
  Frames(2);
  EXPECT_TRUE(CutSceneShown(1));
  EXPECT_FALSE(game->IsPathEnable);
  EXPECT_TRUE(PathButtonsShowOff());  // the HUD's path buttons stay as they were
  // A further second shows that nothing running after the cut scene starts releases the horse or
  // brings the joystick back.
  Seconds(1);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(hud->gamePlay.Joystick->activeSelf());
}

TEST_F(PathOfLightTest, FailingFreezesTheHorseAtTheFailedPointKeepingGravity) {
  Seconds(0.4f);
  engine::Rigidbody& body = GiveHorseABody();
  game->ButtonsClicked("PathOn");
  level->LevelFail();
  EXPECT_TRUE(body.isKinematic());
  // Unlike the win, the loss leaves gravity on; the kinematic flag alone holds the horse.
  EXPECT_TRUE(body.useGravity());
  EXPECT_TRUE(Near(HorseAt(), Vec3(-8, 1, 30)));
  EXPECT_NEAR(Horse().transform().eulerAngles().y, 45, 1e-3);
  EXPECT_FALSE(hud->gamePlay.Joystick->activeSelf());
  // The horse's AI object stays inactive here, since only the win sends the horse walking to the
  // waypoint.
  EXPECT_FALSE(horseAI->activeSelf());
  EXPECT_TRUE(game->IsPathEnable);
  Frames(1);
  EXPECT_FALSE(game->IsPathEnable);
  Frames(2);
  EXPECT_TRUE(CutSceneShown(2));
  EXPECT_FALSE(CutSceneShown(1));
  EXPECT_FALSE(game->IsPathEnable);
  EXPECT_TRUE(PathButtonsShowOff());
  Seconds(1);
  // The mark is at height 1 and gravity is on, yet the horse has not dropped: a kinematic body is
  // not moved by gravity.
  EXPECT_TRUE(Near(HorseAt(), Vec3(-8, 1, 30)));
}

// The faults name what the horse lacks; the level goes on.
TEST_F(PathOfLightTest, AHorseWithoutItsBodyOrAIControlIsReportedAtTheWin) {
  Seconds(0.4f);
  testing::internal::CaptureStderr();
  // Two wins share one captured log. This one runs with no Rigidbody on the horse; the second has
  // the body but lacks the AI control object, so each reports a different missing reference.
  level->LevelComplete();
  GiveHorseABody();
  // Destroyed at once, because the next call comes in the same frame and must already find the
  // object gone.
  world.DestroyNow(horseAI);
  level->LevelComplete();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("reference '/Character/Horse Rigidbody' is not set"), std::string::npos);
  EXPECT_NE(log.find("reference 'the horse's AI control object' is not set"), std::string::npos);
  EXPECT_FALSE(CutSceneShown(1));
}

}  // namespace
