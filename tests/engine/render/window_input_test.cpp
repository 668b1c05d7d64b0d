/*
 * Passes a series of SDL events through Window::Dispatch and checks which key and pointer lines
 * reach the listener. The window keeps track of what is held, so losing the focus can end the
 * presses still in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/window.h"

namespace {
using engine::PointerEvent;

// Writes down the pointer events a window hands on, one line each.
struct Journal : engine::Window::Listener {
  std::vector<std::string> lines;
  void OnQuit() override {}
  void OnResize(int, int) override {}
  void OnKey(const std::string& name, bool down) override {
    lines.push_back(name + (down ? " down" : " up"));
  }
  void OnStick(engine::GamepadStick, engine::Vec2) override {}
  void OnPointer(const PointerEvent& e) override {
    const char* phase = e.phase == PointerEvent::Phase::Down ? "down"
                        : e.phase == PointerEvent::Phase::Up ? "up"
                                                             : "move";
    lines.push_back(std::string(phase) + " " + std::to_string(e.pointerId));
  }
};

// The button and motion members share storage in SDL's union. Both constants are 1, so on a
// little-endian machine one builder serves both kinds of event; another button would need the two
// kept apart.
SDL_Event Mouse(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}

// SDL's finger ids are not passed on: 40 and 41 arrive as pointers 0 and 1, while the mouse is -1.
SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  return e;
}

SDL_Event PadButton() {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

// No display is needed: the window only translates the events it is given.
TEST(WindowInput, LosingTheFocusEndsThePressesAndButtonsInProgress) {
  // The first focus loss ends the pad button, the mouse press and finger 41; finger 40 is already
  // up. The second finds nothing held and adds no line.
  engine::Window window;
  Journal journal;
  for (const SDL_Event& e :
       {PadButton(), Mouse(SDL_MOUSEBUTTONDOWN), Mouse(SDL_MOUSEMOTION), Finger(SDL_FINGERDOWN, 40),
        Finger(SDL_FINGERDOWN, 41), Finger(SDL_FINGERUP, 40), FocusLost(), FocusLost(),
        Mouse(SDL_MOUSEBUTTONUP)})
    window.Dispatch(e, journal);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"gamepad a down", "down -1", "move -1", "down 0", "down 1",
                                      "up 0", "gamepad a up", "up -1", "up 1", "up -1"}))
      << "each held press and button ends once; a late release passes as it always did";
}

}  // namespace
