#pragma once
#include "engine/reflect/event.h"
#include "engine/ui/scale_pose.h"
#include "engine/ui/selectable.h"

namespace engine {

// A button: a press released over it runs `onClick`, its authored bindings first,
// then the listeners added in code, while it is interactable. While held it sinks to
// `pressedScale` of its size and springs back with a little wobble on release, in real
// time, so it answers the finger in the pause panel too.
class Button : public Selectable {
 public:
  Event onClick;
  float pressedScale = 0.92f;

  // Runs the click as a tap would (when interactable).
  void Press();

  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  ScalePose pose_;
  float scale_ = 1;
  float speed_ = 0;
};

}  // namespace engine
