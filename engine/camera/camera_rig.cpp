/*
 * Holds the list of enabled rigs, chooses among them and moves each to its pose. UpdateRig sets
 * the position through the virtual ComputePosition, then turns the rig, because AimAt measures
 * from where the rig now stands.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
std::vector<CameraRig*>& Rigs() {
  static std::vector<CameraRig*> rigs;
  return rigs;
}
uint64_t nextEnableOrder = 1;

Quat Heading(const Quat& rotation) {
  // Flattened to the ground plane, so a target that pitches or rolls does not swing the offset up
  // or down.
  const Vec3 f = rotation * Vec3(0, 0, 1);
  return LookRotation(Vec3(f.x, 0.0f, f.z));
}
}  // namespace

CameraRig* CameraRig::Best() {
  CameraRig* best = nullptr;
  for (CameraRig* rig : Rigs())
    if (rig->live() &&
        (!best || rig->priority > best->priority ||
         (rig->priority == best->priority && rig->enabledOrder_ > best->enabledOrder_)))
      best = rig;
  return best;
}

const std::vector<CameraRig*>& CameraRig::All() {
  return Rigs();
}

void CameraRig::OnEnable() {
  // Enabling again takes a new number, so that rig then wins ties: at equal priority, order 5
  // beats 3.
  enabledOrder_ = nextEnableOrder++;
  Rigs().push_back(this);
}

void CameraRig::OnDisable() {
  auto& list = Rigs();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CameraRig::UpdateRig(float dt) {
  // A second call in one frame would advance an override's damping twice.
  if (updatedFrame_ == Time::frameCount()) return;
  updatedFrame_ = Time::frameCount();
  transform().SetPosition(ComputePosition(dt));
  if (SceneObject* target = lookAt.get()) AimAt(target->transform().position() + lookAtOffset);
}

Vec3 CameraRig::ComputePosition(float) {
  SceneObject* target = follow.get();
  if (!target) return transform().position();
  const Transform& t = target->transform();
  const Vec3 offset = offsetInTargetSpace ? Heading(t.rotation()) * followOffset : followOffset;
  return t.position() + offset;
}

void CameraRig::AimAt(const Vec3& point) {
  const Vec3 direction = point - transform().position();
  // Closer than about 0.00001 units there is no usable direction, so the rotation stays.
  if (glm::dot(direction, direction) > 1e-10f) transform().SetRotation(LookRotation(direction));
}

}  // namespace engine
