#include "engine/app/stick_pilot.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
// Corners closer than this to the line's start count as reached.
constexpr float kReached = 0.5f;

Vec3 Flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}

// The flat direction from the line's start to its first corner not yet reached, or
// zero when the whole line lies within reach.
Vec3 TowardFirstCorner(const LineRenderer& line) {
  const Mat4 toWorld = line.useWorldSpace ? Mat4(1.0f) : line.transform().localToWorldMatrix();
  const auto world = [&](const Vec3& p) { return Vec3(toWorld * Vec4(p, 1.0f)); };
  if (line.positions.empty()) return Vec3(0.0f);
  const Vec3 start = world(line.positions.front());
  for (size_t i = 1; i < line.positions.size(); ++i) {
    const Vec3 way = Flat(world(line.positions[i]) - start);
    if (glm::length(way) >= kReached) return glm::normalize(way);
  }
  return Vec3(0.0f);
}
}  // namespace

void StickPilot::Follow(Ref<SceneObject> line) {
  line_ = line;
  following_ = static_cast<bool>(line);
  Input::SetStick(Vec2(0.0f));
}

void StickPilot::Steer() {
  if (!following_) return;
  const SceneObject* object = line_.get();
  const LineRenderer* line = object ? object->GetComponent<LineRenderer>() : nullptr;
  const Vec3 way = line && object->activeInHierarchy() ? TowardFirstCorner(*line) : Vec3(0.0f);
  Vec3 forward(0.0f, 0.0f, 1.0f);
  if (const Camera* camera = Camera::main()) {
    const Vec3 view = Flat(camera->transform().forward());
    if (glm::dot(view, view) > 1e-6f) forward = glm::normalize(view);
  }
  const Vec3 right = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
  Input::SetStick(Vec2(glm::dot(way, right), glm::dot(way, forward)));
}

}  // namespace engine
