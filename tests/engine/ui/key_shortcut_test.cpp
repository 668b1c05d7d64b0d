/*
 * Sets key states by name between frames, steps the world so that the shortcuts act on them, and
 * checks which buttons were clicked. Each step reaches the dispatch through a small frame system
 * that the fixture registers, and a button's listener then adds its name to a shared list, whose
 * order shows who acted first. A key change therefore shows in that list only after frames are
 * run.
 */
#include "engine/ui/key_shortcut.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/frame_system.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "ui_fixture.h"

namespace {
using engine::ShortcutTrigger;

// The interface service's part of step 1: shortcuts act on the keys of the frame.
struct ShortcutStep : engine::FrameSystem {
  void PollInput() override { engine::KeyShortcut::DispatchAll(); }
};

class KeyShortcutTest : public test::UiTest {
 protected:
  KeyShortcutTest() {
    // Key state is static and outlives a test, so it is cleared on the way in as well as on the
    // way out.
    engine::Input::Reset();
    world.AddSystem(&step);
  }
  ~KeyShortcutTest() override { engine::Input::Reset(); }

  // A button that counts its clicks, pressed by `keys`.
  engine::Button* ButtonWith(const char* name, engine::SceneObject* parent, float x,
                             std::vector<std::string> keys,
                             ShortcutTrigger trigger = ShortcutTrigger::Press) {
    engine::SceneObject* o = Panel(name, parent, x, 0, 100, 100);
    auto* button = o->AddComponent<engine::Button>();
    // The listener keeps the pointer `name`, not a copy of the text, so callers must pass a string
    // that outlives the button, such as a literal.
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    auto* shortcut = o->AddComponent<engine::KeyShortcut>();
    shortcut->keys = std::move(keys);
    shortcut->trigger = trigger;
    return button;
  }
  void Key(const char* name, bool down) { engine::Input::SetKey(name, down); }
  // Hides the base fixture's Frames: this one only steps the world and does not lay out the
  // interface afterwards.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }

  ShortcutStep step;
  std::vector<std::string> clicks;
};

TEST_F(KeyShortcutTest, APressTapsTheButtonOnceWhileItCanBeTouched) {
  engine::Button* jump = ButtonWith("Jump", nullptr, 0, {"space", "gamepad a"});
  std::vector<std::string> steps;
  auto* trigger = jump->gameObject().AddComponent<engine::EventTrigger>();
  // `word = word` gives each listener its own copy, since the loop variable is gone by the time
  // the events come.
  for (auto [type, word] : {std::pair{engine::EventTriggerType::PointerDown, "down"},
                            {engine::EventTriggerType::PointerUp, "up"},
                            {engine::EventTriggerType::PointerClick, "click"}})
    trigger->AddListener(type, [&steps, word = word] { steps.push_back(word); });

  Key("space", true);  // between frames, as a scenario's `key down` comes
  Frames(5);           // held: still one click
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(steps, (std::vector<std::string>{"down", "up", "click"})) << "the path a tap takes";
  Key("space", false);
  Key("gamepad a", true);
  Key("gamepad a", false);  // down and up within one frame still presses
  Frames();
  EXPECT_EQ(clicks.size(), 2u);

  // Each refused try lets the key up before the next one, so all three are new presses; a key
  // still held would give no click anyway and prove nothing.
  jump->interactable = false;
  Key("space", true);
  Frames();
  Key("space", false);
  jump->interactable = true;
  jump->gameObject().SetActive(false);
  Key("space", true);
  Frames();
  Key("space", false);
  jump->gameObject().SetActive(true);
  Panel("Cover", nullptr, 0, 0, 800, 600);  // a panel drawn over it takes the touch
  Key("space", true);
  Frames();
  EXPECT_EQ(clicks.size(), 2u) << "not interactable, hidden or covered: no click";
}

TEST_F(KeyShortcutTest, TheButtonDrawnOnTopWinsASharedKey) {
  ButtonWith("Pause", nullptr, 0, {"escape", "p"});
  engine::SceneObject* settings = Rect("Settings", nullptr, 200, 0, 400, 400);
  engine::Button* back = ButtonWith("Back", settings, 100, {"escape"});
  back->onClick.AddListener([settings] { settings->SetActive(false); });
  ButtonWith("Music", settings, 250, {"m"});

  Key("escape", true);
  Key("m", true);  // another key in the same frame acts too
  Frames();
  // Music comes first although escape went down first: the button drawn on top is served first,
  // and Music was made after Back. Pause shares escape with Back and gets nothing.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Music", "Back"}));
  Key("escape", false);
  Key("escape", true);  // the settings are closed: now it pauses
  Frames();
  EXPECT_EQ(clicks.back(), "Pause");
}

TEST_F(KeyShortcutTest, HoldAndReleaseKeepARunAndWalkPairInStepWithTheKey) {
  const std::vector<std::string> shift{"left shift", "right shift"};
  engine::Button* run = ButtonWith("Run", nullptr, 0, shift, ShortcutTrigger::Hold);
  engine::Button* walk = ButtonWith("Walk", nullptr, 0, shift, ShortcutTrigger::Release);
  // A click on one button hides it and shows the other, so once Walk is hidden below, just one of
  // the pair is showing between clicks.
  auto swap = [](engine::Button* hide, engine::Button* show) {
    hide->onClick.AddListener([hide, show] {
      hide->gameObject().SetActive(false);
      show->gameObject().SetActive(true);
    });
  };
  swap(run, walk);
  swap(walk, run);
  walk->gameObject().SetActive(false);

  Key("left shift", true);
  Frames(3);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Run"}))
      << "the walk button showing is not a release";
  // The tap clicks Walk, which brings Run back; its key is still down, so Run is clicked as well
  // and Walk shows again.
  Tap(50, 50);  // WALK tapped while the key is still held
  Frames();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Run", "Walk", "Run"})) << "held: back to running";
  // The second key goes down before the first comes up, so there is no moment with both up that
  // could count as a release.
  Key("right shift", true);
  Key("left shift", false);
  Frames();
  EXPECT_EQ(clicks.size(), 3u) << "one of the keys is still held";
  Key("right shift", false);
  Frames(2);
  EXPECT_EQ(clicks.back(), "Walk");
  EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(KeyShortcutTest, AGripHoldsTheButtonDownUntilTheLastKeyComesUp) {
  engine::Button* laser =
      ButtonWith("Laser", nullptr, 0, {"q", "gamepad left shoulder"}, ShortcutTrigger::Grip);
  std::vector<std::string> steps;
  auto* trigger = laser->gameObject().AddComponent<engine::EventTrigger>();
  trigger->AddListener(engine::EventTriggerType::PointerDown, [&] { steps.push_back("down"); });
  trigger->AddListener(engine::EventTriggerType::PointerUp, [&] { steps.push_back("up"); });

  Key("q", true);
  Frames(5);
  EXPECT_EQ(steps, (std::vector<std::string>{"down"})) << "held: the laser fires on";
  Key("gamepad left shoulder", true);
  Key("q", false);
  Frames(2);
  EXPECT_EQ(steps.size(), 1u) << "another of its keys still holds it";
  Key("gamepad left shoulder", false);
  Frames();
  EXPECT_EQ(steps, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(clicks.size(), 1u) << "let go over it, as a finger lifted";

  // Hidden while held, it is let go of quietly, and the still-held key does not press
  // it again when it comes back.
  Key("q", true);
  Frames();
  laser->gameObject().SetActive(false);
  Frames();
  laser->gameObject().SetActive(true);
  Frames(2);
  Key("q", false);
  Frames();
  // The last "down" is the grip before the hiding. Hiding adds no "up", showing again adds no
  // "down", and the late key release adds nothing.
  EXPECT_EQ(steps, (std::vector<std::string>{"down", "up", "down"}));

  laser->interactable = false;  // locked: no grip at all
  Key("q", true);
  Frames();
  Key("q", false);
  Frames();
  EXPECT_EQ(steps.size(), 3u);
}

TEST_F(KeyShortcutTest, AKeyPressLeavesAMouseDragOnTheJoystickGoing) {
  engine::SceneObject* area = Panel("Joystick", nullptr, 400, 0, 200, 200);
  area->AddComponent<engine::Joystick>();
  ButtonWith("Jump", nullptr, 0, {"space"});
  // The area spans x 400 to 600 with its centre at 500, so 550 is half way to the right edge and
  // 600 gives the full 1.0.
  Press(550, 100);  // the mouse holds the stick half right
  Key("space", true);
  Frames();
  Move(600, 100);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(engine::Input::Stick().x, 1.0f, 1e-4) << "the drag still moves the stick";
  Release(600, 100);
}

TEST(KeyNames, AreLowerCaseAndNotBlank) {
  EXPECT_EQ(engine::KeyNameFault({"left shift", "gamepad a", "escape"}), "");
  // One bad name is enough to fault a whole list, as the blank does beside "space".
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{""}, {"space", " "}, {"Escape"}})
    EXPECT_NE(engine::KeyNameFault(bad), "") << bad.back();
}

}  // namespace
