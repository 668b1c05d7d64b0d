#include "engine/camera/orbit_rig.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/camera/smoothing.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// Slower than this the character counts as standing, m/s.
constexpr float kTravelSpeed = 0.3f;
// Further off its goal than this the heading stays: the character walks towards the
// camera, and swinging round would turn the player's own stick direction with it.
constexpr float kMaxFollowTurn = 135.0f;
// A jump of the look-at point further than this (a respawn, a teleport) is a cut.
constexpr float kCutDistance = 10.0f;
// Faster than any gait, m/s: a character moving this fast in one frame was put there
// (a respawn a few metres off), and went nowhere the heading should follow.
constexpr float kPutSpeed = 30.0f;
constexpr float kVelocitySmoothTime = 0.1f;

// The outermost body carrying `target`: the target on foot, its horse once seated.
SceneObject& Carrier(SceneObject& target) {
  SceneObject* carrier = &target;
  for (Transform* t = target.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Rigidbody>()) carrier = &t->gameObject();
  return *carrier;
}
}  // namespace

void OrbitRig::Drag(Vec2 delta) {
  Turn(delta.x * degreesPerPixel, -delta.y * degreesPerPixel);
}

void OrbitRig::Turn(float yawDegrees, float pitchDegrees) {
  if (yawDegrees == 0 && pitchDegrees == 0) return;
  yaw += yawDegrees;
  pitch = ClampPitch(pitch + pitchDegrees);
  sinceTurnedByHand_ = 0;
}

// Limits the wrong way round (content's mistake) still give one range, never a fault.
float OrbitRig::ClampPitch(float degrees) const {
  return std::clamp(degrees, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
}

void OrbitRig::FollowHeading(const Vec3& carrierPosition, float dt) {
  if (dt <= 0) return;
  Vec3 step = (carrierPosition - lastCarrierPosition_) / dt;
  step.y = 0;
  lastCarrierPosition_ = carrierPosition;
  sinceTurnedByHand_ += dt;
  clock_ += dt;
  if (glm::length(step) > kPutSpeed) {
    travel_ = Vec3(0.0f);
    history_.clear();
    oldest_ = 0;
    return;
  }
  travel_ += (step - travel_) * DampFactor(kVelocitySmoothTime, dt);
  history_.push_back({clock_, glm::length(travel_) > kTravelSpeed,
                      glm::degrees(std::atan2(travel_.x, travel_.z))});
  const float then = clock_ - followDelay;
  while (history_.size() - oldest_ > 1 && history_[oldest_ + 1].time <= then) ++oldest_;
  if (oldest_ * 2 > history_.size()) {
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(oldest_));
    oldest_ = 0;
  }
  const Travel& past = history_[oldest_];
  if (past.time > then || !past.moving || sinceTurnedByHand_ < followDelay) return;
  const float turn = DeltaAngle(yaw, past.heading);
  if (std::abs(turn) < kMaxFollowTurn) yaw += turn * DampFactor(headingSmoothTime, dt);
}

float OrbitRig::ClearDistance(const Vec3& pivot, const Vec3& back, float wanted,
                              const SceneObject& carrier) const {
  CastFilter filter;
  filter.ignore = &carrier;
  RaycastHit hit;
  if (!Physics::SphereCast(pivot, collisionRadius, back, hit, wanted, filter)) return wanted;
  return std::clamp(hit.distance, std::min(minDistance, wanted), wanted);
}

Vec3 OrbitRig::ComputePosition(float dt) {
  SceneObject* target = follow.get();
  if (!target) return transform().position();
  const Vec2 stick = Input::LookStick();
  Turn(stick.x * lookStickSpeed.x * dt, -stick.y * lookStickSpeed.y * dt);
  pitch = ClampPitch(pitch);

  SceneObject& carrier = Carrier(*target);
  const bool carried = &carrier != target;
  const Vec3 carrierPosition = carrier.transform().position();
  const Vec3 wantedPivot = carrierPosition + (carried ? mountedLookAtOffset : lookAtOffset);
  const float wanted = carried ? mountedRadius : radius;
  const bool cut = !placed_ || glm::distance(pivot_, wantedPivot) > kCutDistance;
  if (cut) {
    pivot_ = wantedPivot;
    lastCarrierPosition_ = carrierPosition;
    travel_ = Vec3(0.0f);
    history_.clear();
    oldest_ = 0;
  } else {
    FollowHeading(carrierPosition, dt);
    pivot_ += (wantedPivot - pivot_) * DampFactor(followSmoothTime, dt);
  }
  yaw = DeltaAngle(0.0f, yaw);  // however often it went round

  const Vec3 back = Euler(Vec3(pitch, yaw, 0.0f)) * Vec3(0.0f, 0.0f, -1.0f);
  const float clear = ClearDistance(pivot_, back, wanted, carrier);
  // In at once, so the view never passes through what is in the way; out gently.
  distance_ = cut || clear < distance_
                  ? clear
                  : distance_ + (clear - distance_) * DampFactor(pullOutSmoothTime, dt);
  placed_ = true;

  const Vec3 position = pivot_ + back * distance_;
  if (!lookAt) {
    transform().SetPosition(position);
    AimAt(pivot_);
  }
  return position;
}

}  // namespace engine
