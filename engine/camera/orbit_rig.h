#pragma once
#include <vector>

#include "engine/camera/camera_rig.h"

namespace engine {

// The third-person rig of the player's character. It circles its `follow` target at
// `radius`, looking at it (plus `lookAtOffset`) unless another look-at target is set.
// A drag across the screen or the look stick turns it: sideways about the target, up
// and down within the pitch limits. While the character travels, the heading eases
// round behind the way it went `followDelay` seconds before (so a turn is followed a
// beat later), unless it was turned by hand within that time; the look-at point trails
// the character by `followSmoothTime`.
//
// The character is the outermost body carrying the target: the target itself on foot,
// the horse once a rider is seated on it. Carried, the rig frames rider and horse with
// `mountedLookAtOffset` and `mountedRadius`. A ball of `collisionRadius` (wide enough
// for the near clip plane) cast from the look-at point to where the rig would stand
// pulls it in front of whatever solid lies between (ground, trees, another horse); the
// character's own colliders and every trigger are left out. Clear again, it eases back out over
// `pullOutSmoothTime`.
class OrbitRig : public CameraRig {
 public:
  float radius = 6.0f;
  float yaw = 0.0f;     // degrees about world up; 0 looks along +z
  float pitch = 20.0f;  // degrees above the horizon
  float minPitch = -10.0f;
  float maxPitch = 70.0f;
  float degreesPerPixel = 0.2f;
  // Degrees per second at full tilt of the look stick: sideways, up and down.
  Vec2 lookStickSpeed{150.0f, 90.0f};
  float followDelay = 0.5f;
  float headingSmoothTime = 0.6f;
  float followSmoothTime = 0.12f;
  Vec3 mountedLookAtOffset{0.0f, 2.2f, 0.0f};
  float mountedRadius = 8.5f;
  float collisionRadius = 0.35f;
  float minDistance = 0.8f;
  float pullOutSmoothTime = 0.5f;

  // A drag of `delta` screen pixels.
  void Drag(Vec2 delta);
  // How far from the look-at point the rig stands this frame (pulled in or not).
  float distance() const { return distance_; }

 protected:
  Vec3 ComputePosition(float dt) override;

 private:
  void Turn(float yawDegrees, float pitchDegrees);
  float ClampPitch(float degrees) const;
  void FollowHeading(const Vec3& carrierPosition, float dt);
  float ClearDistance(const Vec3& pivot, const Vec3& back, float wanted,
                      const SceneObject& carrier) const;

  // Which way the character went at a moment, as a heading in degrees.
  struct Travel {
    float time;
    bool moving;
    float heading;
  };

  bool placed_ = false;
  Vec3 pivot_{0.0f};
  Vec3 lastCarrierPosition_{0.0f};
  Vec3 travel_{0.0f};  // the character's smoothed velocity, m/s
  float distance_ = 0;
  float sinceTurnedByHand_ = 1e6f;
  float clock_ = 0;
  // The last `followDelay` seconds of travel, from `oldest_` on; the spent front is
  // dropped in batches, so a steady ride reuses the same storage.
  std::vector<Travel> history_;
  size_t oldest_ = 0;
};

}  // namespace engine
