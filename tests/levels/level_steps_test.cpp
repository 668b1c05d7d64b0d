/*
 * Checks the start, prompt and ending steps that level scripts share, by running the practice
 * level in a small gameplay scene. A test starts the level, advances time, clicks play or ends the
 * level, and reads the positions, prompt and cut scenes. The trigger-body test calls its step
 * directly, with no level running.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "level_scene.h"
#include "levels/level_steps.h"
#include "levels/practice_level_manager.h"

namespace {
using engine::Vec3;
using test::Near;

// The practice level drives the shared level steps as every level script does.
class LevelStepsTest : public test::LevelScene {
 protected:
  // The marks are assigned while the object is inactive, so the level cannot start without them.
  // No frame has run when this returns; tests that need the level started step one themselves.
  PracticeLevelManager* StartLevel() {
    engine::SceneObject* o = Object("Level", nullptr, false);
    auto* level = o->AddComponent<PracticeLevelManager>();
    level->PlayerPos = playerPos;
    level->HorsePos = horsePos;
    o->SetActive(true);
    return level;
  }
  void ClickPlay() { hud->gamePlay.PlayButton->GetComponent<engine::Button>()->Press(); }
};

TEST_F(LevelStepsTest, TheCharactersArePlacedOnTheMarksAfterAThirdOfASecond) {
  StartLevel();
  Frames(1);
  const Vec3 before = RiderAt();
  Seconds(0.25f);
  EXPECT_TRUE(Near(RiderAt(), before));
  Seconds(0.1f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(5, 0, 2)));
  EXPECT_NEAR(game->ActivePlayer->transform().eulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(Near(HorseAt(), Vec3(-3, 0, 4)));
  // The respawn point is set to the player's mark in the same step as the placement.
  EXPECT_TRUE(Near(game->RespawnPoint, Vec3(5, 0, 2)));
}

// A rider spawned late is placed at the first tenth-of-a-second check after it exists,
// however late that is.
TEST_F(LevelStepsTest, ALateRiderIsPlacedAtTheNextCheck) {
  const engine::Ref<engine::AnimalController> rider = game->ActivePlayer;
  game->ActivePlayer.Reset();
  StartLevel();
  // Stops between the checks at 3.0 and 3.1 s. The next wait ends near 3.07 s, still too early,
  // and the one after near 3.13 s.
  Seconds(3.02f);  // checks at 0.3, 0.4, ... 3.0 s found no rider
  game->ActivePlayer = rider;
  Seconds(0.05f);
  EXPECT_FALSE(Near(RiderAt(), Vec3(5, 0, 2)));
  Seconds(0.06f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(5, 0, 2)));
  EXPECT_TRUE(Near(HorseAt(), Vec3(-3, 0, 4)));
}

TEST_F(LevelStepsTest, TheOpeningPromptShowsTwoSecondsAfterPlayIsClicked) {
  StartLevel();
  // Waiting well past two seconds without a click proves that the delay counts from the click, not
  // from the level's start.
  Seconds(5);
  EXPECT_EQ(prompt->text, "");
  ClickPlay();
  Seconds(1.9f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "Ride to the glowing meadow!");
}

TEST_F(LevelStepsTest, AGoneLevelNoLongerHearsTheHud) {
  PracticeLevelManager* level = StartLevel();
  Frames(1);
  world.Destroy(&level->gameObject());
  // Lets the destruction take effect before the click.
  Frames(1);
  ClickPlay();
  Seconds(2.5f);
  EXPECT_EQ(prompt->text, "");
}

// Either end hides the shown path line but leaves the HUD's path buttons alone, and
// starts its own cut scene.
TEST_F(LevelStepsTest, EndingHidesThePathLineAndStartsTheOutcomeCutScene) {
  for (int cutScene : {1, 2}) {
    PracticeLevelManager* level = StartLevel();
    Frames(1);
    game->IsPathEnable = true;
    // Puts the two buttons in the state they have while the path is shown, so an ending that
    // touched them would be noticed.
    hud->gamePlay.PathOnButton->SetActive(false);
    hud->gamePlay.PathOffButton->SetActive(true);
    cutScene == 1 ? level->LevelComplete() : level->LevelFail();
    Frames(2);
    EXPECT_FALSE(game->IsPathEnable);
    EXPECT_TRUE(hud->gamePlay.PathOffButton->activeSelf());
    EXPECT_FALSE(hud->gamePlay.PathOnButton->activeSelf());
    EXPECT_FALSE(hud->gamePlay.Joystick->activeSelf());
    EXPECT_EQ(cutScenes->CurrentCutSceneIndex, cutScene);
    EXPECT_TRUE(CutSceneShown(cutScene));
    // 3 minus the index gives the other outcome: 2 for 1, and 1 for 2.
    EXPECT_FALSE(CutSceneShown(3 - cutScene));
    // The scene is reused by the second pass, which would otherwise find the first outcome still
    // showing.
    cutScenes->AllCutScenes[cutScene]->SetActive(false);
    world.Destroy(&level->gameObject());
  }
}

// A character that already has a solid box keeps that one box, now a trigger.
TEST_F(LevelStepsTest, ATriggerBodyReusesTheCharactersBoxOrAddsOne) {
  engine::SceneObject& rider = game->ActivePlayer->gameObject();
  engine::SceneObject& horse = game->ActiveHorse->gameObject();
  auto* own = horse.AddComponent<engine::BoxCollider>();
  level_steps::MakeTriggerBody(rider, "Player");
  level_steps::MakeTriggerBody(horse, "Animal");
  for (auto [character, tag] : {std::pair{&rider, "Player"}, std::pair{&horse, "Animal"}}) {
    const auto& parts = character->components();
    // Counts the boxes one by one, since GetComponent returns a single box and would hide a
    // duplicate.
    EXPECT_EQ(std::count_if(
                  parts.begin(), parts.end(),
                  [](const auto& part) { return dynamic_cast<engine::BoxCollider*>(part.get()); }),
              1)
        << tag;
    EXPECT_TRUE(character->GetComponent<engine::BoxCollider>()->isTrigger()) << tag;
    EXPECT_TRUE(character->CompareTag(tag));
  }
  // The same pointer as before proves that the horse's box was converted, not replaced.
  EXPECT_EQ(horse.GetComponent<engine::BoxCollider>(), own);
}

}  // namespace
