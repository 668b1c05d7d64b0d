#pragma once
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class GamepadStick { Left, Right };

// What the gamepads report, in the platform's terms.
class GamepadListener {
 public:
  virtual ~GamepadListener() = default;
  // Lower-case key names; a gamepad's are "gamepad a", "gamepad start" ...
  virtual void OnKey(const std::string& name, bool down) = 0;
  // A stick's new position, each axis -1..1 with up positive, 0 inside the dead zone.
  virtual void OnStick(GamepadStick stick, Vec2 value) = 0;
};

// The game controllers SDL finds, opened when plugged in and closed when removed. Their
// buttons become keys: "gamepad a", "gamepad b", "gamepad x", "gamepad y",
// "gamepad back", "gamepad guide", "gamepad start", "gamepad left stick",
// "gamepad right stick", "gamepad left shoulder", "gamepad right shoulder",
// "gamepad dpad up" / "down" / "left" / "right", and the triggers, held past half-way,
// "gamepad left trigger" and "gamepad right trigger". A stick is reported only when
// its position changes, so a stick at rest leaves the on-screen joystick alone; a
// removed pad lets go of its keys and puts its sticks at rest.
class Gamepads {
 public:
  static constexpr float kDeadZone = 0.2f;

  // Starts SDL's game controller support; false with SDL's message.
  bool Open(std::string& error);
  void Close();
  // Handles a controller event; false for any other event.
  bool Handle(const SDL_Event& event, GamepadListener& listener);
  // Lets go of every pad's keys and puts their sticks at rest (the window lost the
  // focus, and pads report nothing while it is away).
  void LetGo(GamepadListener& listener);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    float axes[SDL_CONTROLLER_AXIS_MAX] = {};
    Vec2 sticks[2] = {Vec2(0.0f), Vec2(0.0f)};
    std::set<std::string> held;
  };
  void Add(int deviceIndex);
  void Remove(SDL_JoystickID id, GamepadListener& listener);
  void LetGo(Pad& pad, GamepadListener& listener);
  void Key(Pad& pad, const std::string& name, bool down, GamepadListener& listener);
  void Axis(Pad& pad, int axis, float value, GamepadListener& listener);

  std::map<SDL_JoystickID, Pad> pads_;
  bool open_ = false;
};

// A stick's raw axes (SDL's, y down) as the game reads them: y up, nothing inside the
// dead zone, and the rest stretched so that just past it is near 0 and full tilt is 1.
Vec2 ShapeStick(float x, float y);

}  // namespace engine
