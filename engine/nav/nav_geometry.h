#pragma once
#include <vector>

#include "engine/physics/bounds.h"

namespace engine {

class SceneObject;

// The walkable geometry under a level's root, in world space: the triangles of static
// mesh colliders and the solid volumes of static boxes, capsules and spheres (colliders
// that are enabled, solid and without a rigid body).
struct NavGeometry {
  // A solid volume: an oriented box (boxes, capsules by their box) or a ball.
  struct Solid {
    bool ball = false;
    Mat4 localToWorld{1.0f};  // box: unit axes scaled to the box, origin at its centre
    Mat4 worldToLocal{1.0f};
    Vec3 halfExtents{0.5f};
    Vec3 centre{0.0f};  // ball
    float radius = 0;   // ball
    Bounds bounds;
    // Where the vertical line through (x, z) runs inside, and the upward slope of the
    // surface at the top (cosine of its tilt); false if the line misses.
    bool Span(float x, float z, float& bottom, float& top, float& topUp) const;
  };

  std::vector<float> vertices;  // x, y, z
  std::vector<int> triangles;
  std::vector<Solid> solids;
  Bounds bounds;

  bool empty() const { return triangles.empty() && solids.empty(); }
};

NavGeometry CollectWalkableGeometry(const SceneObject& root);
// The same for a level built from content but not made live (to bake its mesh): the
// colliders that will be live once `root` is, going by their objects' own active flags.
NavGeometry CollectAuthoredWalkableGeometry(const SceneObject& root);

}  // namespace engine
