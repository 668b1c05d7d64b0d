/*
 * Feeds hand-made SDL controller events to engine::Gamepads and compares the lines written by a
 * Journal with the expected ones. The event builders use one device id, 7, so a later removal
 * event refers to the pad that was pressed. The Gamepads object remembers held keys and stick
 * positions between calls to Feed, while the Journal starts empty in each call.
 */
#include "engine/render/gamepad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::Vec2;

// Writes down what the pads report, one line each.
struct Journal : engine::GamepadListener {
  std::vector<std::string> lines;
  void OnKey(const std::string& name, bool down) override {
    lines.push_back(name + (down ? " down" : " up"));
  }
  void OnStick(engine::GamepadStick stick, Vec2 v) override {
    char text[64];
    // Two decimals turn the floats into text that can be compared exactly despite small rounding
    // errors.
    std::snprintf(text, sizeof text, "%s %.2f %.2f",
                  stick == engine::GamepadStick::Left ? "left" : "right", v.x, v.y);
    lines.push_back(text);
  }
};

SDL_Event Button(int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 7;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// Takes -1 to 1 and scales it to SDL's signed 16-bit range: 0.6 becomes 19660, the fraction being
// cut off, and -1 becomes -32767.
SDL_Event Axis(int axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 7;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value * 32767);
  return e;
}

// Handle must return true even for events that report nothing, such as a trigger moving between
// its marks.
std::vector<std::string> Feed(engine::Gamepads& pads, const std::vector<SDL_Event>& events) {
  Journal journal;
  for (const SDL_Event& e : events) EXPECT_TRUE(pads.Handle(e, journal));
  return journal.lines;
}

TEST(Gamepads, ButtonsAndTriggersBecomeKeys) {
  engine::Gamepads pads;
  EXPECT_EQ(
      Feed(pads, {Button(SDL_CONTROLLER_BUTTON_A, true), Button(SDL_CONTROLLER_BUTTON_A, false),
                  Button(SDL_CONTROLLER_BUTTON_START, true),
                  Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f),
                  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f),  // between the marks
                  Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.2f)}),
      (std::vector<std::string>{"gamepad a down", "gamepad a up", "gamepad start down",
                                "gamepad dpad left down", "gamepad right trigger down",
                                "gamepad right trigger up"}));
  Journal journal;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(pads.Handle(key, journal)) << "the keyboard is the window's";
}

// The dead zone applies to the stick's length, not to each axis. X at 0.1 is silent alone, but
// shows as 0.10 once Y is pushed fully. SDL's Y grows downwards, so -1 is reported as 1.00.
TEST(Gamepads, SticksReportChangesOutsideTheDeadZoneWithUpPositive) {
  engine::Gamepads pads;
  EXPECT_EQ(
      Feed(pads, {Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f),   // resting: nothing
                  Axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f),  // pushed up
                  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f), Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.1f),
                  Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.15f),  // still at rest: nothing
                  Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.6f)}),
      (std::vector<std::string>{"left 0.10 1.00", "left 0.00 1.00", "left 0.00 0.00",
                                "right 0.50 0.00"}));
  EXPECT_EQ(engine::ShapeStick(0.0f, 0.0f), Vec2(0.0f));
  // The expected values fit a dead zone of 0.2 with the rest stretched to 0 to 1: (0.21 - 0.2) /
  // 0.8 = 0.0125, and 0.6 gives 0.50 above.
  EXPECT_NEAR(engine::ShapeStick(0.21f, 0.0f).x, 0.0125f, 1e-4) << "just past the dead zone";
  EXPECT_NEAR(glm::length(engine::ShapeStick(1.0f, 1.0f)), 1.0f, 1e-5) << "full tilt is 1";
}

TEST(Gamepads, ARemovedPadLetsGoOfItsKeysAndSticks) {
  engine::Gamepads pads;
  Feed(pads,
       {Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), Axis(SDL_CONTROLLER_AXIS_RIGHTY, 1.0f)});
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 7;
  // The removal is sent twice, and the second adds no lines because nothing is held any more.
  EXPECT_EQ(Feed(pads, {removed, removed}),
            (std::vector<std::string>{"gamepad right shoulder up", "right 0.00 0.00"}));
}

}  // namespace
