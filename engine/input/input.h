#pragma once
#include <string>

#include "engine/base/math.h"

namespace engine {

// Keys and named axes as the game reads them. The window feeds keys from the keyboard,
// the on-screen joystick and the scenario command `stick` feed the movement stick;
// "Horizontal" and "Vertical" combine the stick with the arrow and WASD keys.
namespace Input {
// Key names are lower case: "a", "space", "left", "escape" ...
void SetKey(const std::string& name, bool down);
bool GetKey(const std::string& name);
// Pressed or released since the previous frame.
bool GetKeyDown(const std::string& name);
bool GetKeyUp(const std::string& name);

// The movement stick, each axis -1..1, held until changed.
void SetStick(const Vec2& stick);
Vec2 Stick();
// The look stick (a gamepad's right stick), each axis -1..1, held until changed; camera
// rigs turn by it as by a drag.
void SetLookStick(const Vec2& stick);
Vec2 LookStick();
// "Horizontal" or "Vertical", -1..1; 0 for an unknown axis.
float GetAxis(const std::string& axis);

// Frame loop: forgets last frame's presses and releases.
void BeginFrame();
void Reset();
}  // namespace Input

}  // namespace engine
