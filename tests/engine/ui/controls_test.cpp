/*
 * Drives toggles, sliders, buttons, event triggers and the joystick with simulated pointer input
 * and checks their values, events and drawn colours. Each test builds its panels, adds the control
 * to one of them and then presses, moves and releases at screen positions. Events are collected in
 * a local list, so the comparison also catches extra ones. The joystick tests share the static
 * Input state and therefore reset it before they begin.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_layout.h"
#include "ui_fixture.h"

namespace {
using engine::Vec2;

class ControlsTest : public test::UiTest {};

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsCheckMark) {
  engine::SceneObject* box = Panel("Toggle", nullptr, 0, 0, 100, 100);
  auto* check = Panel("Check", box, 10, 10, 80, 80)->GetComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  toggle->graphic.Reset(check);
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  // The toggle starts switched on, so this first tap turns it off and the first value heard is
  // false.
  Tap(50, 50);
  engine::UiLayout::LayOutAll();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->enabled());
  Tap(50, 50);
  // The second tap switched it on again. This call turns it off unheard, which makes the
  // SetIsOn(false) after it a call without a change.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);  // no change, no event
  toggle->interactable = false;
  Tap(50, 50);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle->isOn);
}

TEST_F(ControlsTest, ASliderTakesItsValueFromThePointerAndMovesItsFill) {
  engine::SceneObject* bar = Panel("Slider", nullptr, 100, 0, 400, 40);
  engine::SceneObject* fill = Panel("Fill", bar, 0, 0, 0, 0);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->fillRect.Reset(fill->GetComponent<engine::RectTransform>());
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  Press(200, 20);  // a quarter of the way along
  Move(400, 20);
  Move(900, 20);  // past the end: the maximum
  Release(900, 20);
  // The bar runs from x 100 to 500, so 200 is a quarter: 10 + 0.25 × 10 = 12.5. The release at the
  // maximum changes nothing and adds no fourth entry.
  EXPECT_EQ(heard, (std::vector<float>{12.5f, 17.5f, 20.0f}));
  slider->wholeNumbers = true;
  slider->SetValue(13.4f);
  EXPECT_EQ(slider->value, 13.0f);
  engine::UiLayout::LayOutAll();
  // 13.4 was rounded to 13, which is 0.3 of the range from 10 to 20, so the fill is 120 of the
  // bar's 400 wide.
  EXPECT_NEAR(fill->GetComponent<engine::RectTransform>()->size().x, 400 * 0.3f, 0.01);
}

TEST_F(ControlsTest, ALockedButtonDrawsDimmedAndTakesNoClicksUntilUnlocked) {
  engine::SceneObject* box = Panel("Run", nullptr, 0, 0, 100, 100);
  auto* image = box->GetComponent<engine::Image>();
  auto* button = box->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  engine::UiLayout::LayOutAll();
  const engine::Color live = image->drawnColor();
  // The two ways to lock a button, disabling the component and clearing its interactable flag,
  // must look and act alike. Each pass restores both before the next.
  for (bool byFlag : {false, true}) {
    if (byFlag)
      button->interactable = false;
    else
      button->SetEnabled(false);
    // The layout pass comes before each reading of the drawn colour, so that the reading reflects
    // the new state.
    engine::UiLayout::LayOutAll();
    EXPECT_EQ(image->drawnColor(), image->color * button->disabledColor) << byFlag;
    Tap(50, 50);
    EXPECT_EQ(clicks, 0) << byFlag;
    button->interactable = true;
    button->SetEnabled(true);
    engine::UiLayout::LayOutAll();
    EXPECT_EQ(image->drawnColor(), live) << byFlag;
  }
  Tap(50, 50);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AnEventTriggerRelaysPressAndRelease) {
  auto* trigger = Panel("Laser", nullptr, 0, 0, 100, 100)->AddComponent<engine::EventTrigger>();
  std::vector<std::string> heard;
  trigger->AddListener(engine::EventTriggerType::PointerDown, [&] { heard.push_back("down"); });
  trigger->AddListener(engine::EventTriggerType::PointerUp, [&] { heard.push_back("up"); });
  Press(50, 50);
  Release(300, 300);  // released elsewhere: the pressed element still hears it
  trigger->SetEnabled(false);
  Tap(50, 50);
  // The tap on the disabled trigger leaves no entries, so only the first press and its release are
  // listed.
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ControlsTest, ALockedJoystickDrawsDimmedAndLetsGo) {
  // Input is static and outlives a single test, so keys or a stick position left by another one
  // could steer here.
  engine::Input::Reset();
  engine::SceneObject* area = Panel("Joystick", nullptr, 0, 0, 200, 200);
  auto* knob = Panel("Handle", area, 90, 90, 20, 20)->GetComponent<engine::Image>();
  auto* stick = area->AddComponent<engine::Joystick>();
  stick->handle.Reset(knob->gameObject().GetComponent<engine::RectTransform>());
  auto* base = area->GetComponent<engine::Image>();
  const engine::Color live = base->drawnColor();
  Press(150, 100);
  stick->SetEnabled(false);
  // Read with no frame stepped in between: switching the stick off has to clear the input itself,
  // not leave that to the next update or the release.
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f)) << "locked under the finger, the rider stops";
  EXPECT_NE(base->drawnColor(), live);
  EXPECT_NE(knob->drawnColor(), knob->color);
  Release(150, 100);
  stick->SetEnabled(true);
  EXPECT_EQ(base->drawnColor(), live);
  EXPECT_EQ(knob->drawnColor(), knob->color);
}

TEST_F(ControlsTest, TheJoystickFeedsTheStickAndSpringsBackToRest) {
  engine::Input::Reset();
  engine::SceneObject* area = Panel("Joystick", nullptr, 0, 0, 200, 200);
  engine::SceneObject* knob = Panel("Handle", area, 0, 0, 40, 40);
  auto* handle = knob->GetComponent<engine::RectTransform>();
  // With anchors and pivot in the middle, the anchored position is the knob's offset from the
  // centre of the area, and rest is (0, 0).
  handle->anchorMin = handle->anchorMax = handle->pivot = Vec2(0.5f);
  handle->SetAnchoredPosition(Vec2(0.0f));
  auto* stick = area->AddComponent<engine::Joystick>();
  stick->handle.Reset(handle);
  stick->deadZone = 0.1f;
  Press(150, 100);  // half the radius to the right
  // The offset of 50 over the radius of 100 gives 0.5 unchanged: the dead zone cuts off small
  // values but does not rescale those above it.
  EXPECT_NEAR(engine::Input::Stick().x, 0.5f, 1e-4);
  EXPECT_NEAR(handle->anchoredPosition().x, 50, 1e-3);
  Move(100, 400);  // far above: clamped to the rim
  EXPECT_NEAR(engine::Input::Stick().y, 1.0f, 1e-4);
  EXPECT_NEAR(engine::Input::GetAxis("Vertical"), 1.0f, 1e-4);
  Move(105, 100);  // inside the dead zone: the input rests, the knob stays under the finger
  // An offset of 5 is 0.05 of the radius, below the dead zone of 0.1.
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f));
  EXPECT_NEAR(handle->anchoredPosition().x, 5, 1e-3);
  Move(0, 100);
  Release(0, 100);
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f));
  EXPECT_NEAR(handle->anchoredPosition().x, -100, 1e-3);  // released at the rim
  // After three frames the knob must still be well off centre, which rules out a reset on release;
  // 30 more must bring it exactly to rest.
  Frames(3);
  EXPECT_LT(handle->anchoredPosition().x, -5);  // springing back, not jumping
  Frames(30);
  EXPECT_EQ(handle->anchoredPosition(), Vec2(0.0f));
  // Not held, the knob shows where the keys steer, within the rim.
  engine::Input::SetKey("d", true);
  engine::Input::SetKey("w", true);
  Frames(30);
  // Two keys together are held to the rim as well: the length is 100, about 70.7 on each axis, and
  // not 100 on both.
  EXPECT_NEAR(glm::length(handle->anchoredPosition()), 100, 1e-2);
  EXPECT_GT(handle->anchoredPosition().x, 0);
  EXPECT_NEAR(handle->anchoredPosition().x, handle->anchoredPosition().y, 1e-2);
  // Lets go of the keys, so that the stick value checked below can come only from the finger.
  engine::Input::Reset();
  Press(200, 100);
  area->SetActive(false);  // switched off while held
  EXPECT_EQ(engine::Input::Stick(), Vec2(0.0f));
}

// The keys stand in for the on-screen stick: they steer while it is shown and switched
// on, and stop with it when the game hides the play screen or switches the stick off
// (a level's end, the witch's room), in whichever order. Without a stick they steer.
TEST_F(ControlsTest, TheKeysSteerOnlyWhileTheJoystickIsLive) {
  engine::Input::Reset();
  engine::Input::SetKey("w", true);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 1.0f) << "no stick in the scene";
  engine::SceneObject* area = Panel("Joystick", nullptr, 0, 0, 200, 200);
  auto* stick = area->AddComponent<engine::Joystick>();
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 1.0f);
  area->SetActive(false);
  // A stick value set while the joystick is hidden must not get through either, which is why the
  // horizontal axis is read as well.
  engine::Input::SetStick(Vec2(0.5f, 0.0f));
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0.0f) << "hidden with its screen";
  EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
  // Being shown and being switched on are separate conditions. Showing the area again must not
  // undo this, and the key steers only once both hold.
  stick->SetEnabled(false);  // switched off while hidden
  area->SetActive(true);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0.0f) << "shown, but still switched off";
  stick->SetEnabled(true);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 1.0f);
  area->world().DestroyNow(area);
  EXPECT_TRUE(engine::Input::Steering()) << "a stick gone with its scene holds nothing back";
  // Releases the held key, which would otherwise stay down in the static input for whatever runs
  // next.
  engine::Input::Reset();
}

}  // namespace
