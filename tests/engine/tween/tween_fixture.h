#pragma once
// A small world with one object to tween, a frame stepper and a journal of callbacks
// stamped with the frame they fired on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

struct TweenFixture : ::testing::Test {
  engine::World world;
  engine::SceneObject* object = world.CreateObject("mover");
  engine::Transform& transform = object->transform();
  std::vector<std::string> journal;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what + "@" + std::to_string(world.frame())); };
  }
  float X() const { return transform.localPosition().x; }
};

}  // namespace test
