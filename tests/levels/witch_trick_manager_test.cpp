/*
 * Calls the witch level's script directly, in place of the level's triggers and choice buttons,
 * and checks what it switches on and off, which animations are in use and when its delayed steps
 * happen. The fixture fills in the script's references while the level is inactive and activates
 * it last. The tests follow the level's course: first frame, opening prompt, door, entering the
 * house, then the two choices, with a fall as the ending that skips the house. Delays are checked
 * shortly before and shortly after they run out.
 */
#include "levels/witch_trick_manager.h"

#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/content_library.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "level_scene.h"

namespace {
using engine::Animator;
using engine::AnimatorController;
using engine::SceneObject;
using engine::Vec3;
using test::Near;

// The witch level on the small gameplay scene: the HUD pieces the level switches, a
// rider with an animation set, a sound pool for the choice's "Button", and the level
// script with the door, the two witches and the room, started on the next frame.
class WitchTrickTest : public test::LevelScene {
 protected:
  WitchTrickTest() {
    hud->Environment = Object("Environment", canvas);
    hud->gamePlay.DoorOpenButton = Control("DoorOpen");
    // Hidden at first, so that it is the script that shows it when the rider reaches the door.
    hud->gamePlay.DoorOpenButton->SetActive(false);
    hud->gamePlay.GamePlaypanel->SetActive(true);
    stick = hud->gamePlay.Joystick->AddComponent<engine::Joystick>();
    hud->ThirdPersonMain = Object("ThirdPersonMain");
    thirdPerson = hud->ThirdPersonMain->AddComponent<engine::CameraRig>();
    // Differs from the 300 that the script sets on its first frame, so the change can be seen.
    thirdPerson->lens.farClipPlane = 1000;
    riding.parameters = {{"Walk", false}};
    // Cry is true from the start in this controller, so reading it as true from the rider's
    // animator proves that the controller is in use.
    crying.parameters = {{"Cry", true}};
    RiderAnimator().SetController(&riding);
    BuildSounds();

    SceneObject* level = Object("WitchLevel", nullptr, false);
    witch = level->AddComponent<WitchTrickManager>();
    witch->PlayerPos = playerPos;
    witch->HorsePos = horsePos;
    witch->InRoomCamera = Object("InRoomCamera", level);
    witch->InRoomPosition = Object("InRoomPosition", level);
    witch->InRoomPosition->transform().SetPosition({40, 0, 40});
    witch->Canvas = Object("Choice", level);
    witch->LevelObjects = Object("Interior", level);
    witch->Apple = Object("Apple", level);
    witch->DoorAnimation = Object("Door", level);
    door = witch->DoorAnimation->AddComponent<Animator>();
    // Off until the door button is pressed; the tests take its being enabled as the sign that the
    // door is opening.
    door->SetEnabled(false);
    witch->DoorCollider = Object("DoorBlock", level);
    witch->Witch1 = Object("WitchAtDoor", level);
    witch->Witch2 = Object("WitchInRoom", level, false);
    witchInRoom = witch->Witch2->AddComponent<Animator>();
    witchInRoom->SetEnabled(false);
    witch->CryingAnimation = &crying;
    // Comes last, so the script never starts with a reference still empty.
    level->SetActive(true);
  }

  SceneObject& Rider() const { return game->ActivePlayer->gameObject(); }
  // Adds the animator on first use, which happens in the constructor; later calls return that same
  // one.
  Animator& RiderAnimator() {
    auto* anim = Rider().GetComponent<Animator>();
    return anim ? *anim : *Rider().AddComponent<Animator>();
  }
  void Click(const ObjectRef& button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }
  // A source that is playing adds 1, so the sum is the number of "Button" sounds started so far.
  int ButtonSounds() const {
    int playing = 0;
    for (const auto& source : sounds->source) playing += source->isPlaying();
    return playing;
  }
  // Through the door and into the house, up to the choice.
  void Enter() {
    // Half a second lets the delayed placement of the rider finish; 3.1 s is just past the moment
    // at which the choice appears.
    Seconds(0.5f);
    witch->InRoomCollide();
    Seconds(3.1f);
  }

  AnimatorController riding, crying;
  engine::Joystick* stick;
  engine::CameraRig* thirdPerson;
  Animator* door;
  Animator* witchInRoom;
  AudioManager* sounds;
  WitchTrickManager* witch;

 private:
  void BuildSounds() {
    SceneObject* pool = Object("AudioManager", nullptr, false);
    sounds = pool->AddComponent<AudioManager>();
    Sound button("Button");
    button.SetClipPaths({"audio/Button.wav"});
    button.loop = true;  // each play holds its source, so the playing ones count the plays
    sounds->sounds = {button};
    // Activated after the sound list is filled, so the manager finds the list complete when it
    // starts.
    pool->SetActive(true);
  }
  // As a member it is ready before the constructor's body runs, and so before BuildSounds
  // activates the pool.
  engine::ContentLibrary library{SR_CONTENT_DIR};
};

TEST_F(WitchTrickTest, FirstFrameHidesTheHouseAndThePlacementLeavesTheRiderWalkingAlone) {
  Frames(1);
  EXPECT_EQ(thirdPerson->lens.farClipPlane, 300);
  for (const ObjectRef& hidden :
       {hud->Environment, witch->InRoomCamera, witch->Canvas, witch->LevelObjects})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  // At 0.2 s the rider has not been moved yet and the horse is still there; by 0.4 s both have
  // been placed and the horse is hidden.
  Seconds(0.2f);
  EXPECT_TRUE(game->ActiveHorse->gameObject().activeSelf());
  EXPECT_FALSE(Near(RiderAt(), playerPos->transform().position()));

  Seconds(0.2f);
  EXPECT_TRUE(Near(RiderAt(), playerPos->transform().position()));
  EXPECT_TRUE(Near(HorseAt(), horsePos->transform().position()));
  EXPECT_FALSE(game->ActiveHorse->gameObject().activeSelf());
  auto* box = Rider().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(Rider().CompareTag("Player"));
}

TEST_F(WitchTrickTest, TheOpeningPromptShowsTwoSecondsAfterThePlayButton) {
  // Three seconds without a press show that the two seconds count from the button and not from the
  // start of the level.
  Seconds(3);
  EXPECT_EQ(prompt->text, "");
  Click(hud->gamePlay.PlayButton);
  Seconds(1.9f);
  EXPECT_EQ(prompt->text, "");
  Seconds(0.2f);
  EXPECT_EQ(prompt->text, "The path winds to the witch's doorstep keep going!");
}

TEST_F(WitchTrickTest, TheDoorButtonShowsAtTheDoorAndOpeningTheDoorRevealsTheInterior) {
  Frames(1);
  const ObjectRef& button = hud->gamePlay.DoorOpenButton;
  witch->DoorBtn(true);
  EXPECT_TRUE(button->activeSelf());
  witch->DoorBtn(false);
  EXPECT_FALSE(button->activeSelf());
  // Showing the button must not open the door; that takes the click below.
  EXPECT_FALSE(door->enabled());

  witch->DoorBtn(true);
  Click(button);
  EXPECT_TRUE(door->enabled());
  EXPECT_FALSE(witch->DoorCollider->activeSelf());
  EXPECT_TRUE(witch->LevelObjects->activeSelf());
  EXPECT_FALSE(button->activeSelf());
  Seconds(1);
  EXPECT_FALSE(button->activeSelf());  // until the door zone shows it again
  witch->DoorBtn(true);
  EXPECT_TRUE(button->activeSelf());
}

TEST_F(WitchTrickTest, EnteringTheHouseTakesThreeSecondsAndTheRiderIsGoneForTheFirst) {
  Seconds(0.5f);
  engine::Input::SetStick({0, 1});  // the rider walks in with the stick held
  witch->InRoomCollide();
  GamePlay& play = hud->gamePlay;
  EXPECT_FALSE(play.GamePlaypanel->activeSelf());
  EXPECT_FALSE(Rider().activeSelf());
  EXPECT_FALSE(stick->enabled());
  // The held direction has to be cleared along with the joystick, or it would still be read as
  // held when the rider is back.
  EXPECT_EQ(engine::Input::Stick(), engine::Vec2(0.0f));
  EXPECT_TRUE(play.FadePanel->activeSelf());
  EXPECT_FALSE(witch->Witch1->activeSelf());
  EXPECT_TRUE(witch->Witch2->activeSelf());
  EXPECT_TRUE(witch->InRoomCamera->activeSelf());

  // 0.95 s and then 1.05 s enclose the one second for which the rider is gone.
  Seconds(0.95f);
  EXPECT_FALSE(Rider().activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(Rider().activeSelf());
  EXPECT_TRUE(Near(RiderAt(), {40, 0, 40}));
  EXPECT_TRUE(play.FadePanel->activeSelf());
  EXPECT_FALSE(witch->Canvas->activeSelf());

  // This brings the time to 2.95 s and the next step to 3.05 s, on either side of the three
  // seconds.
  Seconds(1.9f);
  EXPECT_FALSE(witch->Canvas->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(play.FadePanel->activeSelf());
  EXPECT_TRUE(witch->Canvas->activeSelf());
  EXPECT_FALSE(play.GamePlaypanel->activeSelf());
  EXPECT_FALSE(stick->enabled());
}

TEST_F(WitchTrickTest, TheWinningChoicePlaysTheCompleteCutSceneAtOnce) {
  Enter();
  witch->LevelComplete();
  EXPECT_FALSE(witch->Canvas->activeSelf());
  EXPECT_FALSE(witch->Apple->activeSelf());
  EXPECT_TRUE(witchInRoom->enabled());
  // Winning just enables this animator; the fixture gave it no controller and none may be added.
  EXPECT_EQ(witchInRoom->controller(), nullptr);
  EXPECT_EQ(RiderAnimator().controller(), &riding);
  EXPECT_EQ(ButtonSounds(), 1);
  Frames(2);
  EXPECT_TRUE(CutSceneShown(1));
}

TEST_F(WitchTrickTest, TheLosingChoiceGivesTheWitchTheRidersAnimationsAndTheRiderTears) {
  Enter();
  witch->LevelFail();
  EXPECT_FALSE(witch->Canvas->activeSelf());
  EXPECT_FALSE(witch->Apple->activeSelf());
  EXPECT_TRUE(witchInRoom->enabled());
  // The witch has to take the rider's controller before he gets the crying one; in the opposite
  // order she would end up crying too.
  EXPECT_EQ(witchInRoom->controller(), &riding);
  EXPECT_EQ(RiderAnimator().controller(), &crying);
  EXPECT_TRUE(RiderAnimator().GetBool("Cry"));
  EXPECT_EQ(ButtonSounds(), 1);
  Frames(2);
  EXPECT_TRUE(CutSceneShown(2));
}

TEST_F(WitchTrickTest, AFallShowsTheFailedPanelAtOnceWithoutACutScene) {
  Seconds(0.5f);
  witch->FallLevelFailed();
  EXPECT_TRUE(hud->levelFailed.panel->activeSelf());
  EXPECT_FALSE(Rider().activeSelf());
  // Long enough for a delayed cut scene to give itself away.
  Seconds(3);
  EXPECT_FALSE(CutSceneShown(2));
  // A fall is not a choice, so the sound that goes with choosing must stay silent.
  EXPECT_EQ(ButtonSounds(), 0);
}

}  // namespace
