/*
 * Runs the level script in a small hand-built scene, frame by frame, and checks the path, the
 * buttons, the net's meter, the prompts, the sounds and the two endings. The fixture builds the
 * HUD, the horse and the cut scenes, hands the level its marks and sounds, and then activates it
 * and runs one frame. Tests act through button clicks and pointer calls or by calling the level's
 * methods directly, then let time pass with Seconds() or Frames(). The rider and the horse are
 * placed about 0.3 s after the start, so tests that need them in place first wait 0.4 s. The meter
 * holds 0 to 100, starts at 50 and moves by 5 a second after a start delay of about 0.3 s.
 */
#include "levels/broken_starlight_manager.h"

#include <gtest/gtest.h>

#include "../gameplay/gameplay_scene.h"
#include "engine/anim/ai_control.h"
#include "engine/anim/animal_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "gameplay/cut_scene_controller.h"
#include "gameplay/cut_scene_manager.h"
#include "levels/blast_and_destroy.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// The started gameplay scene with the HUD controls, the horse's inner layout, the
// three cut scenes and the net level's own objects; the level script is created on
// an inactive object and activated last, as the level template would be.
class BrokenStarlightTest : public test::GameplayScene {
 protected:
  BrokenStarlightManager* level = nullptr;
  // Kept in the order AddCutScenes() returns them: index 1 is the one the win test expects and
  // index 2 the one for the failure.
  std::vector<SceneObject*> cutScenes;
  SceneObject* meter = nullptr;
  SceneObject* hint = nullptr;
  SceneObject* prompt = nullptr;
  SceneObject* horseAI = nullptr;
  SceneObject* ridingOption = nullptr;
  // The objects carrying the five level sounds. A sound counts as on while its object is active,
  // which is what SoundsOn() adds up.
  std::vector<SceneObject*> sounds;

  BrokenStarlightTest() {
    BuildHudControls();
    BuildHorseLayout();
    BuildCutScenes();
    SceneObject* root = Object("Level", nullptr, false);
    level = root->AddComponent<BrokenStarlightManager>();
    level->PlayerPos = Mark("PlayerPos", {4, 0, 2});
    level->HorsePos = Mark("HorsePos", {10, 0, 10});
    // Starts at the origin, away from the stick, so the first-frame test can see that the level
    // itself moves it to (-3, 0, 6).
    level->DestinationTarget = Mark("PathEnd", {0, 0, 0});
    level->MagicStick = Mark("MagicStick", {-3, 0, 6});
    level->Waypoint = Mark("Waypoint", {30, 0, 30});
    level->NetObject = Object("Net", root, false);
    // A scale other than 1 shows in the result: the tightened net is expected at 2 x 0.8 = 1.6.
    level->NetObject->transform().SetLocalScale(Vec3(2));
    level->ShakeObjectNet = Object("TightNet", root, false);
    level->ActionTriggers = Object("ActionTriggers", root);
    // Goes through pointers to members so that the five slots are filled by the same two lines,
    // each slot with a sound object of its own.
    for (auto slot :
         {&BrokenStarlightManager::HandWorkSound, &BrokenStarlightManager::LaserSound,
          &BrokenStarlightManager::NetExplosionSound, &BrokenStarlightManager::StickPickSound,
          &BrokenStarlightManager::StickDropSound}) {
      sounds.push_back(Object("Sound", root, false));
      level->*slot = sounds.back()->AddComponent<engine::AudioSource>();
    }
    root->SetActive(true);
    Frames(1);  // the first frame
  }

  // A bare object that serves as a position in the scene.
  SceneObject* Mark(const char* name, Vec3 at) {
    SceneObject* mark = Object(name);
    mark->transform().SetPosition(at);
    return mark;
  }
  void BuildHudControls() {
    GamePlay& play = hud->gamePlay;
    play.PlayButton = Control("Play");
    play.RideButton = Control("Ride");
    // Fly and Laser are made with the extra true; the tests later fetch an EventTrigger from both.
    play.FlyButton = Control("Fly", true);
    play.LaserButton = Control("Laser", true);
    play.HandButton = Object("Hand", canvas, false);  // the level gives it its event trigger
    play.HandButton->AddComponent<engine::Button>();
    play.PickButton = Object("Pick", canvas, false);
    play.DangerPanel = Object("Danger", canvas, false);
    // The hint has to be a child of the PATH ON button. The level is never handed it, and one test
    // destroys it to see what happens without it.
    hint = Object("Hint", play.PathOnButton.get(), false);
    meter = Object("Meter", canvas, false);
    hud->healthBar = Object("Bar", meter)->AddComponent<engine::Image>();
    prompt = Object("Prompt", canvas, false);
    // The background comes first and the message second, because PromptText() reads the text from
    // child 1.
    Object("Background", prompt);
    Label("Message", prompt);
    hud->PromptMessage = prompt;
  }
  void BuildHorseLayout() {
    SceneObject* body = Object("Body", &game->ActiveHorse->gameObject());
    Object("Mesh", body);
    horseAI = Object("AI", body, false);
    horseAI->AddComponent<engine::AIControl>();
    Object("Saddle", body);
    // The level is not given this object by the fixture; it has to find it in the horse's layout,
    // which the first test checks.
    ridingOption = Object("RidingOption", body);
  }
  void BuildCutScenes() {
    for (CutSceneController* scene : AddCutScenes()) cutScenes.push_back(&scene->gameObject());
  }

  // Turns a time into whole frames. Adding 0.5 before the cast rounds to the nearest count; a
  // plain cast would drop a frame whenever the division lands just below a whole number. One
  // second at 0.0625 is 16 frames.
  void Seconds(float s, float frame = test::kFrame) {
    Frames(static_cast<int>(s / frame + 0.5f), frame);
  }
  // Invokes the click handlers directly, so a test can click a button whether or not it is
  // showing.
  static void Click(const ObjectRef& button) {
    button->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Goes through the button's event trigger, so it also checks that the level has connected the
  // button, which a direct call such as LaserButtonDown() does not.
  static void Pointer(const ObjectRef& button, engine::PointerCall call) {
    button->GetComponent<engine::EventTrigger>()->OnPointer(call, {});
  }
  std::string PromptText() const {
    return prompt->transform().GetChild(1)->gameObject().GetComponent<engine::Text>()->text;
  }
  SceneObject& Horse() const { return game->ActiveHorse->gameObject(); }
  SceneObject& Rider() const { return game->ActivePlayer->gameObject(); }
  // The stick held and the rider at the net, the laser button showing.
  void AtTheNetWithTheStick() {
    // Both conditions are set before ActionButtonControl(), which decides from them whether LASER
    // shows.
    level->itemPicked(true);
    level->inRange(true);
    level->ActionButtonControl();
  }
  // Each active sound adds 1. Tests expect 1 while something plays, since turning one sound on
  // turns the others off, and 0 after a release.
  int SoundsOn() const {
    int on = 0;
    for (SceneObject* s : sounds) on += s->activeSelf();
    return on;
  }
};

TEST_F(BrokenStarlightTest, TheFirstFrameSetsUpTheMeterAndPathThenPlacesAndHidesTheMount) {
  EXPECT_TRUE(meter->activeSelf());
  // The meter counts to 100 and the bar to 1, so 50 shows as half a bar.
  EXPECT_FLOAT_EQ(level->currentHealth, 50);
  EXPECT_FLOAT_EQ(hud->healthBar->fillAmount(), 0.5f);
  EXPECT_FALSE(hud->gamePlay.FlyButton->GetComponent<engine::EventTrigger>()->enabled());
  EXPECT_EQ(level->DestinationTarget->transform().position(), Vec3(-3, 0, 6));
  EXPECT_EQ(level->laserButtonObj.get(), hud->gamePlay.LaserButton.get());
  EXPECT_EQ(level->DangerImg.get(), hud->gamePlay.DangerPanel.get());
  EXPECT_FALSE(level->IsitemPicked);

  Seconds(0.25f);
  // A quarter of a second is too early for the placing; the next 0.1 s brings it to 0.35 s and
  // past it.
  EXPECT_NE(Rider().transform().position(), Vec3(4, 0, 2));
  EXPECT_FALSE(level->RidingOption);
  Seconds(0.1f);
  EXPECT_EQ(Rider().transform().position(), Vec3(4, 0, 2));
  EXPECT_EQ(Horse().transform().position(), Vec3(10, 0, 10));
  EXPECT_EQ(level->RidingOption.get(), ridingOption);
  EXPECT_FALSE(ridingOption->activeSelf()) << "the trapped unicorn offers no ride";
  // A long wait makes sure that nothing later brings the ride back while the net still holds.
  Seconds(10);
  EXPECT_FALSE(ridingOption->activeSelf());
}

TEST_F(BrokenStarlightTest, PlayPromptsAndHintsThePathAfterTwoSecondsAndPathOffHidesTheHint) {
  Click(hud->gamePlay.PlayButton);
  // The two checks lie on either side of the 2 s delay, at 1.9 s and at 2.1 s.
  Seconds(1.9f);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(PromptText(), "");
  Seconds(0.2f);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(PromptText(), "Find the glowing Magic Stick in the grass!");
  Click(hud->gamePlay.PathOffButton);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(BrokenStarlightTest, APathOnButtonWithoutItsHintIsReportedAndThePromptStillShows) {
  // The hint goes before PLAY is clicked, so the delayed part runs without it. The prompt must
  // still appear, and the PATH OFF click, which needs the hint, throws.
  world.DestroyNow(hint);
  Click(hud->gamePlay.PlayButton);
  Seconds(2.1f);
  EXPECT_EQ(PromptText(), "Find the glowing Magic Stick in the grass!");
  EXPECT_THROW(Click(hud->gamePlay.PathOffButton), engine::MissingReference);
}

TEST_F(BrokenStarlightTest, PickingTheStickPointsThePathAtTheHorseUntilTheNextPathOnClick) {
  Seconds(0.4f);  // placed
  level->Picking(true);
  EXPECT_TRUE(hud->gamePlay.PickButton->activeSelf());
  level->itemPicked(true);
  EXPECT_FALSE(hud->gamePlay.PickButton->activeSelf());
  EXPECT_EQ(level->DestinationTarget->transform().position(), Vec3(10, 0, 10));
  EXPECT_TRUE(level->StickDropSound->gameObject().activeSelf());
  EXPECT_EQ(SoundsOn(), 1);
  Seconds(2.1f);
  EXPECT_EQ(PromptText(), "Find the Unicorn and break the magic trap!");

  // The path's end is a copy of the horse's position and does not follow it: after the horse moves
  // from x = 10 to x = 12 it stays at 10 until PATH ON is clicked.
  game->ActiveHorse->SetPosition(Vec3(12, 0, 10));
  Seconds(0.1f);
  EXPECT_EQ(level->DestinationTarget->transform().position(), Vec3(10, 0, 10));
  Click(hud->gamePlay.PathOnButton);
  EXPECT_EQ(level->DestinationTarget->transform().position(), Vec3(12, 0, 10));

  // Letting go of the stick turns the path back to where the stick was placed.
  level->itemPicked(false);
  EXPECT_EQ(level->DestinationTarget->transform().position(), Vec3(-3, 0, 6));
}

TEST_F(BrokenStarlightTest, TheLaserAndHandButtonsFollowTheZonesAndTheStick) {
  struct Case {
    // The stick in hand, the rider in laser range and the rider within the hand's reach.
    bool picked, range, check;
    bool laser, hand;  // after ActionButtonControl then HandButtonControl
  };
  // LASER needs the stick and the range and gives way to HAND. HAND needs nothing but its reach,
  // so it shows in the last row even without the stick.
  const Case cases[] = {
      {false, false, false, false, false}, {false, true, false, false, false},
      {true, true, false, true, false},    {true, false, false, false, false},
      {true, true, true, false, true},     {false, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picked << c.range << c.check);
    // Both buttons are hidden first so that no row inherits what the row before it left showing.
    hud->gamePlay.LaserButton->SetActive(false);
    hud->gamePlay.HandButton->SetActive(false);
    level->IsitemPicked = c.picked;
    level->inRange(c.range);
    level->ActionButtonControl();
    level->IsCheck(c.check);
    level->HandButtonControl();
    EXPECT_EQ(hud->gamePlay.LaserButton->activeSelf(), c.laser);
    EXPECT_EQ(hud->gamePlay.HandButton->activeSelf(), c.hand);
  }
  // With the hand button showing, entering laser range leaves the laser button hidden.
  level->IsitemPicked = true;
  // The last row left the range and the reach both on, so with the stick now in hand it is the
  // showing HAND button that keeps LASER hidden.
  level->ActionButtonControl();
  EXPECT_FALSE(hud->gamePlay.LaserButton->activeSelf());
}

TEST_F(BrokenStarlightTest, HoldingTheLaserFillsAfterADelayAndAReleaseKeepsTheValue) {
  Seconds(0.4f);
  AtTheNetWithTheStick();
  Pointer(hud->gamePlay.LaserButton, engine::PointerCall::Down);
  EXPECT_TRUE(level->LaserSound->gameObject().activeSelf());
  EXPECT_EQ(SoundsOn(), 1);
  // Still within the start delay, so the meter has not moved although the sound is already on.
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(level->currentHealth, 50);
  // This makes 5.3 s of holding. Less the 0.3 s delay, 5 s at 5 a second add 25, and 50 becomes
  // 75; the tolerance covers a frame more or less.
  Seconds(5.05f);
  EXPECT_NEAR(level->currentHealth, 75, 0.2f);
  Pointer(hud->gamePlay.LaserButton, engine::PointerCall::Up);
  EXPECT_FALSE(level->laserCoroutine);
  EXPECT_EQ(SoundsOn(), 0);
  const float kept = level->currentHealth;
  Seconds(1);
  EXPECT_FLOAT_EQ(level->currentHealth, kept);
  EXPECT_FLOAT_EQ(hud->healthBar->fillAmount(), kept / 100);
}

TEST_F(BrokenStarlightTest, AFullMeterBreaksTheNetAndOffersTheRideWithoutEndingTheLevel) {
  Seconds(10.5f);  // placed, the riding option long hidden
  AtTheNetWithTheStick();
  level->LaserButtonDown();
  level->LaserButtonDown();  // a second press starts no second routine
  // From 50 to 100 takes 10 s at 5 a second, so after the delay and 9.9 s the meter is just short
  // of full. Two routines filling together would have been done in half that time.
  Seconds(0.3f + 9.9f);
  EXPECT_LT(level->currentHealth, 100);
  EXPECT_FALSE(level->NetObject->activeSelf());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(level->currentHealth, 100);
  EXPECT_FLOAT_EQ(hud->healthBar->fillAmount(), 1);
  EXPECT_FALSE(meter->activeSelf());
  EXPECT_FALSE(hud->gamePlay.LaserButton->activeSelf());
  EXPECT_FALSE(hud->gamePlay.PickButton->activeSelf());
  EXPECT_FALSE(level->ActionTriggers->activeSelf());
  // The net object was inactive until now and comes on when the meter is full.
  EXPECT_TRUE(level->NetObject->activeSelf());
  EXPECT_TRUE(ridingOption->activeSelf());
  EXPECT_FALSE(level->laserCoroutine);
  EXPECT_EQ(SoundsOn(), 0);
  Seconds(2.1f);
  EXPECT_EQ(PromptText(), "Approach the Unicorn and begin your magical ride!");
  // Breaking the net does not win the level; that waits for the RIDE button, so no cut scene may
  // run yet.
  for (SceneObject* scene : cutScenes) EXPECT_FALSE(scene->activeSelf());
  EXPECT_TRUE(Horse().activeSelf());
}

TEST_F(BrokenStarlightTest, TheDangerPanelBlinksOnlyWhileDrainingBelowAQuarter) {
  // A sixteenth of a second is exact in binary, so the sums below come out exactly. At 5 a second
  // each frame drains 0.3125.
  constexpr float kStep = 0.0625f;  // 0.2 s gather on the fourth frame
  Seconds(0.4f, kStep);
  level->currentHealth = 26;
  Pointer(hud->gamePlay.HandButton, engine::PointerCall::Down);
  EXPECT_TRUE(level->HandWorkSound->gameObject().activeSelf());
  // The 0.3 s delay is over on the fifth frame, at 0.3125 s, and that frame drains the first
  // 0.3125 from 26.
  Frames(5, kStep);  // the start delay, then the first step: 25.6875
  Frames(2, kStep);  // 25.0625: not yet below a quarter
  EXPECT_FLOAT_EQ(level->currentHealth, 25.0625f);
  EXPECT_FALSE(hud->gamePlay.DangerPanel->activeSelf());
  std::vector<bool> shown;
  // The first of these frames takes the meter to 24.75 and starts the blink timer. The fourth
  // reaches 0.25 s, past 0.2, and shows the panel; four frames later it is hidden again.
  for (int i = 0; i < 8; ++i) {
    Frames(1, kStep);
    shown.push_back(hud->gamePlay.DangerPanel->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true, true, true, false}));
  Pointer(hud->gamePlay.HandButton, engine::PointerCall::Up);
  EXPECT_FALSE(hud->gamePlay.DangerPanel->activeSelf());
  EXPECT_FALSE(level->laserCoroutine);
  EXPECT_EQ(SoundsOn(), 0);

  // Back above a quarter the panel stays hidden and the blink starts afresh.
  level->currentHealth = 40;
  level->HandButtonDown();
  // Sixteen frames, twelve of them draining, take 40 down to 36.25, which is still above a
  // quarter.
  Seconds(1, kStep);
  EXPECT_FALSE(hud->gamePlay.DangerPanel->activeSelf());
  EXPECT_FALSE(level->blinkState);
  EXPECT_FLOAT_EQ(level->blinkTimer, 0);
}

TEST_F(BrokenStarlightTest, AnEmptyMeterFailsAtOnceThenTheNetTightensAndTheHorseVanishes) {
  Seconds(0.4f);
  // Set by hand so that the test can see the failure switch the path off.
  game->IsPathEnable = true;
  hud->gamePlay.HandButton->SetActive(true);
  level->HandButtonDown();
  // The delay, then 10 s to drain 50 at 5 a second, and a little over so that the meter is surely
  // empty.
  Seconds(0.3f + 10.05f);
  EXPECT_FLOAT_EQ(level->currentHealth, 0);
  EXPECT_FALSE(hud->gamePlay.HandButton->activeSelf());
  EXPECT_FALSE(level->ActionTriggers->activeSelf());
  EXPECT_FALSE(hud->gamePlay.DangerPanel->activeSelf());
  EXPECT_FALSE(game->IsPathEnable);
  Frames(2);
  EXPECT_TRUE(cutScenes[2]->activeSelf());
  EXPECT_FALSE(level->ShakeObjectNet->activeSelf());
  // Together with the frames above this is still short of 2 s after the meter ran out; the next
  // 0.1 s passes that mark.
  Seconds(1.85f);
  EXPECT_FALSE(level->ShakeObjectNet->activeSelf());
  Seconds(0.1f);  // 2 s after the meter emptied
  EXPECT_TRUE(level->ShakeObjectNet->activeSelf());
  // Within the 0.5 s shake, so the horse must still be there. It goes only after the tightening.
  Seconds(0.35f);
  EXPECT_TRUE(Horse().activeSelf());
  Seconds(0.5f);  // the 0.5 s shake, then the 0.3 s tightening
  EXPECT_NEAR(level->ShakeObjectNet->transform().localScale().x, 1.6f, 1e-4f);
  EXPECT_FALSE(Horse().activeSelf());
}

TEST_F(BrokenStarlightTest, EitherReleaseStopsWhicheverMeterRoutineRuns) {
  Seconds(0.4f);
  level->HandButtonDown();
  Seconds(1);
  // The laser's release ends a hold begun with the hand, and the other way round below, because
  // both kinds of hold keep their routine in laserCoroutine.
  level->LaserButtonUp();
  const float kept = level->currentHealth;
  EXPECT_LT(kept, 50);
  Seconds(1);
  EXPECT_FLOAT_EQ(level->currentHealth, kept);
  level->LaserButtonDown();
  Seconds(1);
  level->HandButtonUp();
  const float filled = level->currentHealth;
  // The fill starts from the value the drain left and not from 50 again.
  EXPECT_GT(filled, kept);
  Seconds(1);
  EXPECT_FLOAT_EQ(level->currentHealth, filled);
}

// A hidden button hears no lift of the finger still on it, so the zones hiding a held
// button end its hold.
TEST_F(BrokenStarlightTest, AHeldButtonTheZonesHideEndsItsHold) {
  struct Case {
    const char* held;
    // True holds HAND, false holds LASER.
    bool pressHand;
    bool range, check;  // the zones after the press
  };
  const Case cases[] = {
      {"HAND, stepping back into laser range", true, true, false},
      {"HAND, stepping back out of both zones", true, false, false},
      {"LASER, stepping up into the hand's reach", false, true, true},
      {"LASER, stepping back out of range", false, false, false},
  };
  Seconds(0.4f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    // Each row starts from 50 again, so the later check against 50 shows that this row's own hold
    // moved the meter.
    level->currentHealth = 50;
    AtTheNetWithTheStick();
    // Within the hand's reach HAND replaces LASER, so this decides which of the two buttons is
    // there to be pressed.
    level->IsCheck(c.pressHand);
    level->HandButtonControl();
    Pointer(c.pressHand ? hud->gamePlay.HandButton : hud->gamePlay.LaserButton,
            engine::PointerCall::Down);
    Seconds(1);
    // Only the zones change here and no Up is sent, so whatever ends the hold must come from the
    // button being hidden.
    level->inRange(c.range);
    level->ActionButtonControl();
    level->IsCheck(c.check);
    level->HandButtonControl();
    EXPECT_FALSE(level->laserCoroutine);
    EXPECT_EQ(SoundsOn(), 0);
    const float kept = level->currentHealth;
    EXPECT_NE(kept, 50) << "the hold worked the meter";
    // Long enough for a routine still running to move the meter by about 10.
    Seconds(2);
    EXPECT_FLOAT_EQ(level->currentHealth, kept);
  }
}

TEST_F(BrokenStarlightTest, TheRideButtonWinsWheneverItIsClicked) {
  Seconds(0.4f);
  game->IsPathEnable = true;
  // Nothing was done to the net or the meter before this click, so the win depends on the button
  // alone.
  Click(hud->gamePlay.RideButton);
  EXPECT_FALSE(game->IsPathEnable);
  // The win cut scene waits 2 s: it is still off at that moment and on two frames later.
  Seconds(2);
  EXPECT_FALSE(cutScenes[1]->activeSelf());
  Frames(2);
  EXPECT_TRUE(cutScenes[1]->activeSelf());
  EXPECT_FALSE(horseAI->activeSelf());
  // The horse's AI is off when the cut scene begins and comes on within the next second, heading
  // for the waypoint.
  Seconds(1);
  EXPECT_TRUE(horseAI->activeSelf());
  EXPECT_EQ(horseAI->GetComponent<engine::AIControl>()->target.get(), level->Waypoint.get());
}

TEST_F(BrokenStarlightTest, ADroppedItemIsFlungToItsLeftAndTheDropSoundPlays) {
  SceneObject* item = Object("Item");
  item->transform().SetEulerAngles(Vec3(0, 90, 0));  // its right is -z
  auto* body = item->AddComponent<engine::Rigidbody>();
  body->SetMass(2);
  // The old velocity is there to be wiped out: afterwards x is 0, and what remains is 5 along +z,
  // the left of an item whose right is -z.
  body->SetVelocity(Vec3(5, 5, 5));
  // Another sound is on beforehand, so a count of 1 after the drop shows that the drop sound
  // replaced it.
  level->SoundOn(level->LaserSound);
  level->itemDropForce(item);
  EXPECT_NEAR(body->velocity().z, 5, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-4f);
  EXPECT_EQ(SoundsOn(), 1);
  EXPECT_TRUE(level->StickDropSound->gameObject().activeSelf());

  level->SoundOn(level->LaserSound);
  // An item without a Rigidbody cannot be flung, but the sound still has to play.
  level->itemDropForce(Object("Plain"));
  EXPECT_TRUE(level->StickDropSound->gameObject().activeSelf());
  EXPECT_EQ(SoundsOn(), 1);
}

}  // namespace

// Stands after the unnamed namespace has closed; its names stay visible in the rest of the file,
// so the fixture is still found.
TEST_F(BrokenStarlightTest, TheNetBlastPlaysTheExplosionAloneAmongTheLevelSounds) {
  level->SoundOn(level->LaserSound);
  SceneObject* net = Object("NetParts", &level->gameObject());
  // Created inactive so that the script is already attached when SetActive(true) below starts the
  // blast.
  SceneObject* blast = Object("Blast", net, false);
  Object("Piece", blast);
  Object("Knot", net);
  SceneObject* whole = Object("WholeNet", net);
  blast->AddComponent<BlastAndDestroy>();
  blast->SetActive(true);
  Frames(1);
  // The blast hides the whole net beside it, so the intact net and its flying pieces are not seen
  // together.
  EXPECT_FALSE(whole->activeSelf());
  EXPECT_TRUE(level->NetExplosionSound->gameObject().activeSelf());
  EXPECT_EQ(SoundsOn(), 1);
}
