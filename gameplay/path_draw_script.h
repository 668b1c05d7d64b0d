#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {
class LineRenderer;
}

// The destination of the guidance path. Once started, it draws the shortest walkable
// route from the rider's path start to its own object, every frame, on the line of its
// child 0, and shows the line while GameManager::IsPathEnable is on.
class PathDrawScript : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PathDirectionStartPos;
  engine::Ref<engine::LineRenderer> lineRenderer;
  // World units each point is lifted above its corner, so the line sits on the ground.
  float PathHeightOffset = 0.01f;

  void OnEnable() override;

  // Takes the start point from the rider after `delay`, then draws without end.
  engine::Routine Initialize(float delay);

 private:
  engine::Routine DrawPathDirection();
  void DrawRoute(const std::vector<engine::Vec3>& corners, bool shown);
};
