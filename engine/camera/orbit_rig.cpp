#include "engine/camera/orbit_rig.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {

void OrbitRig::Drag(Vec2 delta) {
  yaw += delta.x * degreesPerPixel;
  pitch = std::clamp(pitch - delta.y * degreesPerPixel, minPitch, maxPitch);
}

Vec3 OrbitRig::ComputePosition(float) {
  SceneObject* target = follow.get();
  if (!target) return transform().position();
  pitch = std::clamp(pitch, minPitch, maxPitch);
  const Vec3 pivot = target->transform().position() + lookAtOffset;
  const Vec3 position = pivot + Euler(Vec3(pitch, yaw, 0.0f)) * Vec3(0.0f, 0.0f, -radius);
  if (!lookAt) {
    transform().SetPosition(position);
    AimAt(pivot);
  }
  return position;
}

}  // namespace engine
