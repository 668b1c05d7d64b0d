#pragma once
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

// Keys and named axes as the game reads them. The window feeds keys from the keyboard
// and a gamepad's buttons, the on-screen joystick, a gamepad's left stick and the
// scenario command `stick` feed the movement stick; "Horizontal" and "Vertical" combine
// the stick with the arrow, WASD and d-pad keys.
namespace Input {
// Key names are lower case: "a", "space", "left", "escape" ...; a gamepad's buttons
// are "gamepad a", "gamepad start", "gamepad dpad up" ... (engine/render/gamepad.h).
void SetKey(const std::string& name, bool down);
// `text` as a key name: lower case ("Left Shift" is "left shift").
std::string KeyName(std::string text);
bool GetKey(std::string_view name);
// Pressed or released since the previous frame.
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
// True while any key is held, or when one was pressed or released since the previous
// frame.
bool AnyKey();

// The movement stick, each axis -1..1 with x right and y ahead, held until changed.
void SetStick(const Vec2& stick);
Vec2 Stick();
// The look stick (a gamepad's right stick), each axis -1..1 with x right and y up, held
// until changed; camera rigs turn by it as by a drag.
void SetLookStick(const Vec2& stick);
Vec2 LookStick();
// "Horizontal" or "Vertical", -1..1; 0 for an unknown axis, and for both while
// steering is off.
float GetAxis(const std::string& axis);
// The on-screen sticks count themselves here: `existing` and `live` (shown and
// switched on) are added to the counts.
void CountOnScreenSticks(int existing, int live);
// Whether the movement axes answer: always where there is no on-screen stick, else
// while one is live. The keys and a gamepad stand in for that stick, so they stop
// with it when the game hides it or switches it off.
bool Steering();

// Frame loop, at the end of each frame: forgets its presses and releases. A press
// counts for the frame that polls it, or for the next one when it came in between
// frames (a scenario's `key down`).
void EndFrame();
void Reset();
}  // namespace Input

}  // namespace engine
