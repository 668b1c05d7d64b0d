#include "engine/input/input.h"

#include <algorithm>
#include <set>

namespace engine::Input {
namespace {
std::set<std::string> held, pressed, released;
Vec2 stick{0.0f};
Vec2 look{0.0f};

float KeyAxis(const char* negativeA, const char* negativeB, const char* positiveA,
              const char* positiveB) {
  float v = 0;
  if (GetKey(negativeA) || GetKey(negativeB)) v -= 1;
  if (GetKey(positiveA) || GetKey(positiveB)) v += 1;
  return v;
}
}  // namespace

void SetKey(const std::string& name, bool down) {
  if (down && held.insert(name).second) pressed.insert(name);
  if (!down && held.erase(name)) released.insert(name);
}

bool GetKey(const std::string& name) {
  return held.count(name) > 0;
}
bool GetKeyDown(const std::string& name) {
  return pressed.count(name) > 0;
}
bool GetKeyUp(const std::string& name) {
  return released.count(name) > 0;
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
  if (axis == "Horizontal")
    return std::clamp(stick.x + KeyAxis("a", "left", "d", "right"), -1.0f, 1.0f);
  if (axis == "Vertical") return std::clamp(stick.y + KeyAxis("s", "down", "w", "up"), -1.0f, 1.0f);
  return 0;
}

void BeginFrame() {
  pressed.clear();
  released.clear();
}

void Reset() {
  held.clear();
  BeginFrame();
  stick = Vec2(0.0f);
  look = Vec2(0.0f);
}

}  // namespace engine::Input
