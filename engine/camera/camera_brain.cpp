/*
 * Updates the live rigs each LateUpdate, picks the best one and writes its pose and lens to this
 * object. Current() reads back what is shown, so a blend interrupted by another rig carries on
 * from the view on screen. With no live rig the object stays as it was.
 */
#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/scene_object.h"

namespace engine {

CameraBrain::Shot CameraBrain::Current() const {
  Shot shot{transform().position(), transform().rotation(), {}};
  if (const Camera* camera = gameObject().GetComponent<Camera>())
    shot.lens = {camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane};
  return shot;
}

void CameraBrain::Show(const Shot& shot) {
  transform().SetPositionAndRotation(shot.position, shot.rotation);
  if (Camera* camera = gameObject().GetComponent<Camera>()) camera->ApplyLens(shot.lens);
}

void CameraBrain::LateUpdate() {
  const float dt = Time::deltaTime();
  for (CameraRig* rig : CameraRig::All())
    if (rig->live()) rig->UpdateRig(dt);
  CameraRig* best = CameraRig::Best();
  if (!best) return;
  if (liveRig.get() != best) {
    // Must be read before Reset, which fills liveRig; the first rig ever shown is a cut.
    const bool cut = !liveRig || blendTime <= 0;
    liveRig.Reset(best);
    blendFrom_ = Current();
    // A cut starts at the full blendTime, so the target shows this same frame.
    blendElapsed_ = cut ? blendTime : 0.0f;
  }
  const Shot target{best->transform().position(), best->transform().rotation(), best->lens};
  blendElapsed_ += dt;
  // Also keeps a blendTime of 0 out of the division below.
  if (blendElapsed_ >= blendTime) {
    Show(target);
    return;
  }
  const float x = std::clamp(blendElapsed_ / blendTime, 0.0f, 1.0f);
  const float w = x * x * (3.0f - 2.0f * x);  // ease in and out
  auto mix = [w](float a, float b) { return a + (b - a) * w; };
  Show({glm::mix(blendFrom_.position, target.position, w),
        glm::slerp(blendFrom_.rotation, target.rotation, w),
        {mix(blendFrom_.lens.fieldOfView, target.lens.fieldOfView),
         mix(blendFrom_.lens.nearClipPlane, target.lens.nearClipPlane),
         mix(blendFrom_.lens.farClipPlane, target.lens.farClipPlane)}});
}

}  // namespace engine
