/*
 * Tests the stream level's script on a small scene: start-up and placement, respawn points, the
 * jump hint, the rock bridge, both endings and the opening prompt. Tests act through HUD clicks,
 * the game's button commands or the script's own methods, then advance time to either side of each
 * delay. The script and the game share the respawn point: registering a rock updates it, and the
 * respawn command moves the rider there. The placement runs first and sets the starting point, so
 * tests that depend on it wait half a second.
 */
#include <gtest/gtest.h>

#include "engine/anim/animal_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "levels/rock_explosion.h"
#include "stream_fixture.h"
#include "tests/support/log_messages.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

class StreamTest : public test::StreamScene {
 protected:
  Vec3 RiderAt() const { return Rider().transform().position(); }
  Vec3 MarkAt(const engine::Ref<SceneObject>& mark) const { return mark->transform().position(); }
  void Click(const ObjectRef& button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }
};

TEST_F(StreamTest, FirstFrameSetsTheHudAndThePlacementFollowsAfterAThirdOfASecond) {
  Frames(1);
  EXPECT_EQ(thirdPerson->lens.farClipPlane, 350);
  EXPECT_EQ(thirdPerson->lens.fieldOfView, 60);
  EXPECT_FALSE(hud->Environment->activeSelf());
  EXPECT_TRUE(hud->gamePlay.RockPathButton->activeSelf());

  // The checks fall at 0.2 s and 0.4 s, either side of the placement. Before it the rider is away
  // from the mark and the horse's body still shows; after it both have changed.
  Seconds(0.2f);
  EXPECT_NE(RiderAt(), MarkAt(stream->PlayerPos));
  EXPECT_TRUE(horseBody->activeSelf());
  Seconds(0.2f);
  EXPECT_EQ(RiderAt(), MarkAt(stream->PlayerPos));
  EXPECT_EQ(game->ActiveHorse->transform().position(), MarkAt(stream->HorsePos));
  EXPECT_FALSE(horseBody->activeSelf());
  auto* box = Rider().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(Rider().CompareTag("Player"));
  EXPECT_EQ(game->RespawnPoint, MarkAt(stream->PlayerPos));
}

TEST_F(StreamTest, BeforeAnyRockARespawnPutsTheRiderBackOnTheStartMark) {
  Seconds(0.5f);
  // Moved well away first, so that being back on the mark can only come from the respawn.
  Rider().transform().SetPosition({40, -3, 9});
  game->ButtonsClicked("RespawnPlayer");
  Frames(1);
  EXPECT_EQ(RiderAt(), MarkAt(stream->PlayerPos));
}

TEST_F(StreamTest, ARegisteredRockIsTheRespawnPointUntilOneWithACollider) {
  Seconds(0.5f);
  SceneObject* rock = Rock("BlueRock1", {4, 1, 2});
  // An object with no collider. Registering it makes it the last cube touched but leaves the
  // respawn point on the rock before it and logs nothing.
  SceneObject* bare = Object("Driftwood", levelObject);
  testing::internal::CaptureStderr();
  stream->RegisterCube(rock);
  stream->RegisterCube(rock);  // the same rock again: only the log line repeats
  stream->RegisterCube(bare);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  const std::string line = "info: Respawn Point Set to: (4.00, 1.50, 2.00) from BlueRock1";
  // Three calls give two lines, both for the rock. Its respawn point is half a unit above its
  // position: (4, 1, 2) becomes (4, 1.5, 2).
  EXPECT_EQ(log, std::vector<std::string>({line, line}));
  EXPECT_EQ(stream->lastCollidedCube, bare);
  EXPECT_EQ(stream->respawnPoint, Vec3(4, 1.5f, 2));
  EXPECT_EQ(game->RespawnPoint, Vec3(4, 1.5f, 2));

  game->ButtonsClicked("RespawnPlayer");
  Frames(1);
  EXPECT_EQ(RiderAt(), Vec3(4, 1.5f, 2));
}

TEST_F(StreamTest, TheJumpHintShowsOncePerPlay) {
  Frames(1);
  stream->JumpText();
  EXPECT_TRUE(jumpHint->activeSelf());
  Click(hud->gamePlay.PlayerJumpButton);
  EXPECT_FALSE(jumpHint->activeSelf());
  // The button has hidden the hint, but Prompshow remembers that it was shown, so a second call
  // does not bring it back.
  stream->JumpText();
  EXPECT_FALSE(jumpHint->activeSelf());
  EXPECT_TRUE(stream->Prompshow);
}

TEST_F(StreamTest, TheBridgeGrowsAfterHalfASecondThenEveryRockGoes) {
  SceneObject* first = BreakingRock("Rock1", {0, 0, 0});
  SceneObject* second = BreakingRock("Rock2", {0, 0, 4});
  SceneObject* plain = Rock("Rock3", {0, 0, 8});
  // Held by a Ref so that the test can see it turn empty when the rock is destroyed.
  engine::Ref<SceneObject> blue = Rock("Blue1", {2, 0, 2});
  // The empty entry and the rock with no RockExplosion sit among the breakable ones on purpose:
  // neither may stop the rocks after them from breaking.
  stream->DestructionRock = {first, nullptr, second, plain};
  stream->BlueRock = {blue, nullptr};
  Frames(1);

  game->ButtonsClicked("CreatAutoPathOnRocks");
  // The bridge is due half a second after the command: hidden at 0.45 s, active at 0.55 s.
  Seconds(0.45f);
  EXPECT_FALSE(stream->Path->activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(stream->Path->activeSelf());
  Seconds(1.85f);  // 2.4 s in
  const float grown = stream->Path->transform().localScale().y;
  EXPECT_GT(grown, 400);
  EXPECT_LT(grown, 550);
  EXPECT_TRUE(first->GetComponent<RockExplosion>()->OriginalRock->activeSelf());

  // Capturing starts only now, at 2.4 s, so the log holds just what the breaking writes as the
  // bridge reaches its full 550 by 2.55 s.
  testing::internal::CaptureStderr();
  Seconds(0.15f);
  const auto log = test::LogMessages(testing::internal::GetCapturedStderr());
  EXPECT_EQ(stream->Path->transform().localScale().y, 550);
  for (SceneObject* rock : {first, second})
    EXPECT_FALSE(rock->GetComponent<RockExplosion>()->OriginalRock->activeSelf()) << rock->name();
  EXPECT_EQ(RockBreakSounds(), 2);
  EXPECT_EQ(log, std::vector<std::string>({"warning: RockExplosion script not found on Rock3"}));
  EXPECT_TRUE(plain->activeSelf());
  // The blue rocks outlast the grey ones for a moment: still there at 2.55 s, gone by 3.1 s.
  EXPECT_TRUE(blue);
  Seconds(0.55f);
  EXPECT_FALSE(blue);
}

TEST_F(StreamTest, TheRockPathCommandDoesNothingWithoutTheLevelScript) {
  Frames(1);
  world.Destroy(levelObject);
  // Lets the destruction take effect before the command is sent.
  Frames(1);
  game->ButtonsClicked("CreatAutoPathOnRocks");
  Seconds(3);
  EXPECT_EQ(RockBreakSounds(), 0);
}

TEST_F(StreamTest, WinningAimsTheWinCameraThenStartsTheCompleteCutSceneNextFrame) {
  Seconds(0.5f);
  // Set beforehand to show that winning this level leaves the path flag alone.
  game->IsPathEnable = true;
  stream->LevelComplete();
  EXPECT_EQ(stream->VirtualCamera->lookAt, &Rider());
  // The camera is aimed within the call itself, while the cut scene index has not moved yet; the
  // frames below let the cut scene start.
  EXPECT_EQ(game->cutSceneManager->CurrentCutSceneIndex, 0);
  Frames(3);
  EXPECT_TRUE(CutScenePlaying(1));
  EXPECT_TRUE(game->IsPathEnable);
}

TEST_F(StreamTest, AFallKillsTheRiderAtTheFailedPointAndOffersARespawnAfterThreeSeconds) {
  Seconds(0.5f);
  stream->LevelFail();
  EXPECT_EQ(RiderAt(), MarkAt(stream->LevelFailedPoint));
  EXPECT_EQ(game->ActivePlayer->currentState(), engine::AnimalState::Death);
  EXPECT_EQ(stream->FailedVirtualCamera->follow, &Rider());
  EXPECT_EQ(stream->FailedVirtualCamera->lookAt, &Rider());
  // The first frame switched the surroundings off; the fall brings them back.
  EXPECT_TRUE(hud->Environment->activeSelf());
  Seconds(2.9f);
  EXPECT_FALSE(hud->RespawnPanel->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(hud->RespawnPanel->activeSelf());

  // The failed cut scene waits for this choice: the fall alone only offers the respawn.
  Click(hud->RespawnGiveUpButton);
  EXPECT_FALSE(hud->RespawnPanel->activeSelf());
  Frames(3);
  EXPECT_TRUE(CutScenePlaying(2));
}

TEST_F(StreamTest, TheOpeningPromptShowsTwoSecondsAfterThePlayButton) {
  // Idling for 3 s, longer than the prompt's delay, shows that the delay counts from the click on
  // Play and not from the start of the level.
  Seconds(3);
  EXPECT_EQ(prompt->text, "");
  Click(hud->gamePlay.PlayButton);
  Seconds(1.9f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Cross alone using only the blue rocks leave the unicorn behind!");
}

}  // namespace
