#pragma once
#include "engine/base/math.h"
#include "engine/camera/lens.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class CameraRig;

// Sits on a camera's object and, at LateUpdate (after the characters have moved),
// brings the live rigs up to date, puts the object on the pose of the one of highest
// priority and gives the camera that rig's lens. When the live rig changes it blends over
// `blendTime` seconds (0 cuts).
class CameraBrain : public Component {
 public:
  float blendTime = 0.0f;
  // The rig being rendered through; the brain keeps it up to date.
  Ref<CameraRig> liveRig;

  void LateUpdate() override;

 private:
  struct Shot {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Lens lens;
  };
  Shot Current() const;
  void Show(const Shot& shot);

  Shot blendFrom_;
  float blendElapsed_ = 0;
};

}  // namespace engine
