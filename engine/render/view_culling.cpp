#include "engine/render/view_culling.h"

namespace engine {

FrustumPlanes PlanesOf(const Mat4& m) {
  const Mat4 t = glm::transpose(m);
  FrustumPlanes planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                          t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
  return planes;
}

bool Visible(const FrustumPlanes& planes, const Sphere& s) {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), s.centre) + p.w < -s.radius) return false;
  return true;
}

bool ShadowMayReach(const FrustumPlanes& view, const Sphere& caster, const Vec3& sunDirection,
                    float length) {
  const Vec3 end = caster.centre + sunDirection * length;
  // The swept sphere misses the view only when both of its ends lie beyond one plane.
  for (const Vec4& p : view) {
    const Vec3 n(p);
    if (glm::dot(n, caster.centre) + p.w < -caster.radius &&
        glm::dot(n, end) + p.w < -caster.radius)
      return false;
  }
  return true;
}

}  // namespace engine
