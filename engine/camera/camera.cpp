/*
 * Keeps one list of the enabled cameras for the whole program: OnEnable appends, OnDisable
 * removes, and main() and live() read it without owning the cameras.
 */
#include "engine/camera/camera.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  // Built on the first call, so it is ready whatever order other static objects start in.
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::ApplyLens(const Lens& lens) {
  fieldOfView = lens.fieldOfView;
  nearClipPlane = lens.nearClipPlane;
  farClipPlane = lens.farClipPlane;
}

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->CompareTag("MainCamera")) return c;
  return Cameras().empty() ? nullptr : Cameras().front();
}

const std::vector<Camera*>& Camera::live() {
  return Cameras();
}

void Camera::OnEnable() {
  Cameras().push_back(this);
}

void Camera::OnDisable() {
  auto& list = Cameras();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
