#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/camera/lens.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

// A virtual camera: where a camera would stand and look. It stands at `follow` plus
// `followOffset` (turned with the target's heading when `offsetInTargetSpace`), or
// where its own transform is; it looks at `lookAt` plus `lookAtOffset`, or along its
// own rotation. The brain of a camera renders through the live rig of highest
// priority; the rig keeps its own transform on the pose it computes.
class CameraRig : public Component {
 public:
  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;
  Vec3 followOffset{0.0f, 2.0f, -5.0f};
  bool offsetInTargetSpace = true;
  Vec3 lookAtOffset{0.0f};
  Lens lens;
  int priority = 10;

  // Moves the rig's transform to its pose for this frame (once per frame).
  void UpdateRig(float dt);
  // Enabled on an active object.
  bool live() const { return isActiveAndEnabled(); }
  // Later enables win ties of priority.
  uint64_t enabledOrder() const { return enabledOrder_; }
  // The live rig of highest priority, or null.
  static CameraRig* Best();
  static const std::vector<CameraRig*>& All();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Where the rig stands this frame; the rotation comes from the look-at target.
  virtual Vec3 ComputePosition(float dt);
  void AimAt(const Vec3& point);

 private:
  uint64_t enabledOrder_ = 0;
  long updatedFrame_ = -1;
};

}  // namespace engine
