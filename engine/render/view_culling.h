#pragma once
#include <array>

#include "engine/base/math.h"

namespace engine {

// What a view or the sun's shadow map needs of the world: bounding spheres against the
// planes of a view-projection.
struct Sphere {
  Vec3 centre{0.0f};
  float radius = 0;
};

// The six planes of a view-projection, each as (normal, distance) facing inwards.
using FrustumPlanes = std::array<Vec4, 6>;
FrustumPlanes PlanesOf(const Mat4& viewProjection);

bool Visible(const FrustumPlanes& planes, const Sphere& sphere);

// Whether the shadow `caster` throws may fall inside the view: the sphere swept
// `length` along `sunDirection` (the way the light travels, unit length) touches it.
bool ShadowMayReach(const FrustumPlanes& view, const Sphere& caster, const Vec3& sunDirection,
                    float length);

}  // namespace engine
