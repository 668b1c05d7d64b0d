/*
 * Keeps the state of keys and sticks in file-level variables that the setters write and the game
 * polls. SetKey turns key changes into the held, pressed and released sets; EndFrame empties the
 * last two, so it has to come after the frame's polling. GetAxis adds the keys to the movement
 * stick, provided Steering allows it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace engine::Input {
namespace {
// Transparent, so a key is looked up by its name without building a string.
std::set<std::string, std::less<>> held, pressed, released;
Vec2 stick{0.0f};
Vec2 look{0.0f};
int sticks = 0;
int liveSticks = 0;

struct AxisKeys {
  const char* negative[3];
  const char* positive[3];
};
constexpr AxisKeys kHorizontal{{"a", "left", "gamepad dpad left"},
                               {"d", "right", "gamepad dpad right"}};
constexpr AxisKeys kVertical{{"s", "down", "gamepad dpad down"}, {"w", "up", "gamepad dpad up"}};

bool AnyHeld(const char* const (&names)[3]) {
  for (const char* name : names)
    if (GetKey(name)) return true;
  return false;
}

float KeyAxis(const AxisKeys& keys) {
  // Several keys on one side count once, and opposite sides cancel: "a" together with "d" gives 0.
  return (AnyHeld(keys.positive) ? 1.0f : 0.0f) - (AnyHeld(keys.negative) ? 1.0f : 0.0f);
}
}  // namespace

std::string KeyName(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void SetKey(const std::string& name, bool down) {
  // A repeated down for a held key inserts nothing, so key repeat makes no new press. A key that
  // goes down and up within one frame is in both pressed and released, though no longer held.
  if (down && held.insert(name).second) pressed.insert(name);
  if (!down && held.erase(name)) released.insert(name);
}

bool GetKey(std::string_view name) {
  return held.count(name) > 0;
}
bool GetKeyDown(std::string_view name) {
  return pressed.count(name) > 0;
}
bool GetKeyUp(std::string_view name) {
  return released.count(name) > 0;
}
bool AnyKey() {
  return !held.empty() || !pressed.empty() || !released.empty();
}

void SetStick(const Vec2& s) {
  stick = glm::clamp(s, Vec2(-1.0f), Vec2(1.0f));
}
Vec2 Stick() {
  return stick;
}

void SetLookStick(const Vec2& s) {
  look = glm::clamp(s, Vec2(-1.0f), Vec2(1.0f));
}
Vec2 LookStick() {
  return look;
}

float GetAxis(const std::string& axis) {
  if (!Steering()) return 0;
  // With the stick at -0.5 and "d" held, -0.5 + 1 gives 0.5; with the stick at 0.5 the sum of 1.5
  // is cut to 1.
  if (axis == "Horizontal") return std::clamp(stick.x + KeyAxis(kHorizontal), -1.0f, 1.0f);
  if (axis == "Vertical") return std::clamp(stick.y + KeyAxis(kVertical), -1.0f, 1.0f);
  return 0;
}

void CountOnScreenSticks(int existing, int live) {
  sticks += existing;
  liveSticks += live;
}
bool Steering() {
  return sticks == 0 || liveSticks > 0;
}

void EndFrame() {
  pressed.clear();
  released.clear();
}

void Reset() {
  // Held keys are dropped without counting as released, and the on-screen stick counts are kept.
  held.clear();
  EndFrame();
  stick = Vec2(0.0f);
  look = Vec2(0.0f);
}

}  // namespace engine::Input
