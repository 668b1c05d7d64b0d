#pragma once
// A world with one canvas on an 800 by 600 screen, one canvas unit a pixel, and
// helpers to make rectangles and to touch the screen through the event system.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace test {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    engine::Screen::Set(800, 600, 96);
    canvas = world.CreateObject("Canvas");
    canvasComponent = canvas->AddComponent<engine::Canvas>();
    canvasComponent->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  }
  ~UiTest() override { engine::EventSystem::Get().Reset(); }

  // A rectangle whose lower-left corner is (x, y) from its parent's lower-left corner.
  engine::SceneObject* Rect(const char* name, engine::SceneObject* parent, float x, float y,
                            float w, float h) {
    engine::SceneObject* o = world.CreateObject(name, &(parent ? parent : canvas)->transform());
    auto* r = o->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = engine::Vec2(0.0f);
    r->sizeDelta = engine::Vec2(w, h);
    r->SetAnchoredPosition(engine::Vec2(x, y));
    return o;
  }
  // A rectangle with an image, so the pointer can hit it.
  engine::SceneObject* Panel(const char* name, engine::SceneObject* parent, float x, float y,
                             float w, float h) {
    engine::SceneObject* o = Rect(name, parent, x, y, w, h);
    o->AddComponent<engine::Image>();
    return o;
  }

  void Send(engine::PointerEvent::Phase phase, float x, float y, int pointer = -1) {
    engine::EventSystem::Get().OnPointer({phase, pointer, engine::Vec2(x, y)});
  }
  void Press(float x, float y) { Send(engine::PointerEvent::Phase::Down, x, y); }
  void Move(float x, float y) { Send(engine::PointerEvent::Phase::Move, x, y); }
  void Release(float x, float y) { Send(engine::PointerEvent::Phase::Up, x, y); }
  void Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
  }
  // Frames of 1/60 s, the interface laid out after each as the renderer would.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Step(1.0f / 60);
      engine::UiLayout::LayOutAll();
    }
  }

  engine::World world;
  engine::SceneObject* canvas;
  engine::Canvas* canvasComponent;
};

}  // namespace test
