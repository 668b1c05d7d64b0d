#pragma once
#include "engine/camera/camera_rig.h"

namespace engine {

// A third-person rig that circles its `follow` target at `radius`, looking at it
// (plus `lookAtOffset`) unless another look-at target is set. A drag across the
// screen turns it: sideways about the target, up and down within the pitch limits.
class OrbitRig : public CameraRig {
 public:
  float radius = 6.0f;
  float yaw = 0.0f;     // degrees about world up; 0 looks along +z
  float pitch = 20.0f;  // degrees above the horizon
  float minPitch = -10.0f;
  float maxPitch = 70.0f;
  float degreesPerPixel = 0.2f;

  // A drag of `delta` screen pixels.
  void Drag(Vec2 delta);

 protected:
  Vec3 ComputePosition(float dt) override;
};

}  // namespace engine
