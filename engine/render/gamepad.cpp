/*
 * Turns SDL controller events into named key changes and shaped stick positions for a listener.
 * Handle sorts the events: plugging in and removal open and close entries in a table keyed by
 * SDL's instance id, while button and axis events update the pad they came from. A pad remembers
 * what it last reported, so the listener hears only changes and LetGo can undo whatever is still
 * down. Close gives back the controllers and then the subsystem that Open started, without telling
 * a listener.
 */
#include "engine/render/gamepad.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {
// Where a trigger counts as pressed, and where as let go again: the gap keeps a
// trigger resting near the mark from chattering.
constexpr float kTriggerDown = 0.5f;
constexpr float kTriggerUp = 0.3f;

// Null means the button has no key name, and Handle then reports nothing for it.
const char* ButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "gamepad a";
    case SDL_CONTROLLER_BUTTON_B:
      return "gamepad b";
    case SDL_CONTROLLER_BUTTON_X:
      return "gamepad x";
    case SDL_CONTROLLER_BUTTON_Y:
      return "gamepad y";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "gamepad back";
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return "gamepad guide";
    case SDL_CONTROLLER_BUTTON_START:
      return "gamepad start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "gamepad left stick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "gamepad right stick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "gamepad left shoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "gamepad right shoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "gamepad dpad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "gamepad dpad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "gamepad dpad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "gamepad dpad right";
    default:
      return nullptr;
  }
}

// The raw range is lopsided: 32767 gives 1, but -32768 gives about -1.00003 and is clamped to -1.
float Unit(Sint16 value) {
  return std::max(static_cast<float>(value) / 32767.0f, -1.0f);
}
}  // namespace

// Shapes the length rather than each axis, so the direction is kept and the dead zone is round.
// With x 0.6 and y 0 the length becomes (0.6 - 0.2) / 0.8 = 0.5. A corner at 1, 1 has length 1.41,
// is capped at 1 and comes out as about 0.71, -0.71.
Vec2 ShapeStick(float x, float y) {
  const Vec2 v(x, 0.0f - y);  // not -y: a stick at rest reads +0
  const float length = glm::length(v);
  // Returning here also keeps a zero length out of the division below.
  if (length <= Gamepads::kDeadZone) return Vec2(0.0f);
  const float shaped =
      std::min((length - Gamepads::kDeadZone) / (1.0f - Gamepads::kDeadZone), 1.0f);
  return v / length * shaped;
}

bool Gamepads::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    error = SDL_GetError();
    return false;
  }
  open_ = true;
  return true;
}

void Gamepads::Close() {
  // The controller can be null, because Handle makes an entry for whatever id a button or axis
  // event carries.
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

void Gamepads::Add(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
    return;
  }
  // The device index serves only to open the controller; button, axis and removal events name it
  // by instance id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id)) {
    SDL_GameControllerClose(controller);  // announced twice; keep the one open
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("game controller: ") + (name ? name : "unnamed"));
}

void Gamepads::Remove(SDL_JoystickID id, GamepadListener& listener) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  LetGo(it->second, listener);
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

void Gamepads::LetGo(Pad& pad, GamepadListener& listener) {
  // Key erases from held, so the loop walks a copy of the set.
  for (const std::string& name : std::set<std::string>(pad.held)) Key(pad, name, false, listener);
  for (int s = 0; s < 2; ++s)
    if (pad.sticks[s] != Vec2(0.0f)) listener.OnStick(static_cast<GamepadStick>(s), Vec2(0.0f));
  // The reset wipes the axes, sticks and keys. The handle is carried across it, or the controller
  // could no longer be closed.
  SDL_GameController* controller = pad.controller;
  pad = Pad();
  pad.controller = controller;
}

void Gamepads::LetGo(GamepadListener& listener) {
  for (auto& [id, pad] : pads_) LetGo(pad, listener);
}

void Gamepads::Key(Pad& pad, const std::string& name, bool down, GamepadListener& listener) {
  // insert and erase tell whether the set really changed, so a repeated press is dropped, and so
  // is the late release of a key that LetGo has already let go.
  const bool changed = down ? pad.held.insert(name).second : pad.held.erase(name) > 0;
  if (changed) listener.OnKey(name, down);
}

void Gamepads::Axis(Pad& pad, int axis, float value, GamepadListener& listener) {
  pad.axes[axis] = value;
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    const std::string name =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "gamepad left trigger" : "gamepad right trigger";
    // Between the two marks neither line acts: a trigger rising to 0.4 stays up, one falling from
    // 0.6 to 0.4 stays down.
    if (value >= kTriggerDown) Key(pad, name, true, listener);
    if (value <= kTriggerUp) Key(pad, name, false, listener);
    return;
  }
  const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
  const int x = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
  // An event carries one axis, so the other comes from the stored values. SDL numbers each stick's
  // y right after its x.
  const Vec2 shaped = ShapeStick(pad.axes[x], pad.axes[x + 1]);
  Vec2& last = pad.sticks[left ? 0 : 1];
  if (shaped == last) return;
  last = shaped;
  listener.OnStick(left ? GamepadStick::Left : GamepadStick::Right, shaped);
}

bool Gamepads::Handle(const SDL_Event& e, GamepadListener& listener) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // The same field holds a device index when a pad is added and an instance id when it is
      // removed.
      Add(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(e.cdevice.which, listener);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = ButtonName(e.cbutton.button))
        Key(pads_[e.cbutton.which], name, e.type == SDL_CONTROLLERBUTTONDOWN, listener);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
        Axis(pads_[e.caxis.which], e.caxis.axis, Unit(e.caxis.value), listener);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
