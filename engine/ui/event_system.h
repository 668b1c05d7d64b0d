#pragma once
#include <map>

#include "engine/render/screen_layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;

// The interface as a screen layer: it draws every canvas and routes pointer input.
// Window clicks and touches and the scenario commands tap, press and release all come
// in through OnPointer. A press hits the top-most raycast target under the pointer
// (the last one drawn); hidden objects take nothing. Down and up go to the nearest
// object from the hit upwards with a handler for them, drags to the one that handles
// dragging, and a click to the click handler when the release is over it again.
class EventSystem : public ScreenLayer {
 public:
  static EventSystem& Get();

  void OnPointer(const PointerEvent& event) override;
  void Draw(DrawList2D& list) override;

  // The top-most raycast target under a screen point, or null.
  Graphic* Raycast(Vec2 screenPoint);
  // Whether a touch at the centre of `element`'s rectangle lands on it or on one of its
  // children, and not on something drawn over it.
  bool ReachesCentre(const SceneObject& element);
  // A tap on `element` itself: down, up and click go to its handlers as a tap on it
  // would send them, whatever lies on top (the keyboard's shortcuts press this way).
  // Its pointer is kKeyPointer, so a mouse or finger press in progress goes on.
  void Tap(SceneObject& element);
  static constexpr int kKeyPointer = -2;
  // A key holding `element` down: down now; up, and the click, at KeyUp, as a finger
  // lifted from it would send them.
  void KeyDown(SceneObject& element);
  void KeyUp(SceneObject& element);
  void ForgetKeyHold(const SceneObject& element);
  // Forgets presses in progress.
  void Reset() {
    presses_.clear();
    keyHolds_.clear();
  }

 private:
  struct Press {
    Ref<SceneObject> pressed, clicked, dragged;
    Vec2 pressPosition{0.0f};
  };
  static Press PressOn(SceneObject* object, Vec2 position);
  void Down(const PointerEvent& event);
  void Up(const PointerEvent& event, Press& press);

  std::map<int, Press> presses_;
  std::vector<std::pair<Ref<SceneObject>, Press>> keyHolds_;
};

}  // namespace engine
