#pragma once
#include "engine/base/math.h"

namespace engine {

// The view a frame is drawn through, in the renderer's terms: world-to-view and
// projection matrices for a right-handed view space (the left-handed world's z is
// flipped here, and only here), the eye's position and axes, the clip range, and
// whether the sky or a flat colour fills the background.
struct CameraView {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  Vec3 position{0.0f};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool clearWithSky = true;
  Color background{0.19f, 0.3f, 0.47f, 1.0f};
};

// The live camera's view for a screen of `aspect` (width / height), its far plane
// pulled in to `maxDistance`; false when no camera is enabled.
bool FindCameraView(float aspect, float maxDistance, CameraView& out);

// The view of a camera at `pose` (position, rotation) with a vertical field of view.
CameraView MakeCameraView(const Vec3& position, const Quat& rotation, float fieldOfView,
                          float aspect, float nearClip, float farClip);

}  // namespace engine
