#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class OrbitRig;
class SceneObject;
class LookDragRelay;

// Put on a drag area by its LookDragRelay: hears the area's drags beside whatever
// else the area does with a press, and hands each step's movement to the relay.
class LookDragReader : public Component, public PointerHandler {
 public:
  Ref<LookDragRelay> relay;

  bool HandlesPointer(PointerCall call) const override;
  void OnPointer(PointerCall call, const PointerData& data) override;

 private:
  Vec2 last_{0.0f};
};

// Turns a camera rig by the drags across an area of the screen elsewhere. A template
// placed at run time (the rider's rig) names the scene's drag area with a "scene:"
// path; the relay puts a reader on the area while it lives.
class LookDragRelay : public Component {
 public:
  Ref<SceneObject> area;
  Ref<OrbitRig> rig;

  void Start() override;
  void OnDestroy() override;
  // A drag step of `delta` screen pixels across the area.
  void Dragged(Vec2 delta);

 private:
  Ref<LookDragReader> reader_;
};

}  // namespace engine
