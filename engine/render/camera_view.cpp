#include "engine/render/camera_view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/transform.h"

namespace engine {

CameraView MakeCameraView(const Vec3& position, const Quat& rotation, float fieldOfView,
                          float aspect, float nearClip, float farClip) {
  CameraView view;
  const Mat4 world = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
  // The world is left-handed (+z ahead); GL's view space looks down -z.
  view.view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
  view.nearClip = nearClip;
  view.farClip = std::max(farClip, nearClip + 0.01f);
  view.projection =
      glm::perspective(glm::radians(fieldOfView), aspect, view.nearClip, view.farClip);
  view.position = position;
  view.right = rotation * Vec3(1, 0, 0);
  view.up = rotation * Vec3(0, 1, 0);
  view.forward = rotation * Vec3(0, 0, 1);
  return view;
}

// The camera enabled last draws: a cut scene's camera, switched on over the gameplay
// camera, takes the screen until it is switched off again.
bool FindCameraView(float aspect, float maxDistance, CameraView& out) {
  const auto& cameras = Camera::live();
  if (cameras.empty()) return false;
  const Camera& camera = *cameras.back();
  const Transform& t = camera.transform();
  out = MakeCameraView(t.position(), t.rotation(), camera.fieldOfView, aspect, camera.nearClipPlane,
                       std::min(camera.farClipPlane, maxDistance));
  out.clearWithSky = RenderSettings::skybox() != nullptr;
  return true;
}

}  // namespace engine
