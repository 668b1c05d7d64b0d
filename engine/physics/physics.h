#pragma once
#include <limits>

#include "engine/base/math.h"

namespace engine {

class Collider;
class SceneObject;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
};

// What a cast may hit: triggers are skipped unless asked for, and `ignore` leaves out
// the colliders of one object and everything under it (a character probing the ground
// beneath itself).
struct CastFilter {
  bool includeTriggers = false;
  const SceneObject* ignore = nullptr;
};

// Queries of the live physics world; false when nothing is hit or no world runs.
namespace Physics {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
Vec3 gravity();
// The nearest collider along `direction` (need not be normalised) within `maxDistance`.
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, const CastFilter& filter = {});
// The nearest collider on the segment from `start` to `end`.
bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, const CastFilter& filter = {});
// The first collider a ball of `radius` meets moving from `origin` along `direction`
// within `maxDistance`; `hit.distance` is how far its centre got. What already touches
// the ball where it starts may be missed.
bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, const CastFilter& filter = {});
}  // namespace Physics

}  // namespace engine
