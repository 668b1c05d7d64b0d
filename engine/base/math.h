#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Linear RGBA, components 0..1.
using Color = glm::vec4;

// The world is left-handed with y up and +z forward, as the content is authored.
// Euler angles are degrees, applied z first, then x, then y.
Quat Euler(const Vec3& degrees);
Vec3 EulerAngles(const Quat& rotation);
// The rotation that turns +z towards `direction`, keeping `up` upwards.
Quat LookRotation(const Vec3& direction, const Vec3& up = Vec3(0, 1, 0));
Quat Identity();

}  // namespace engine
