/*
 * Gathers the colliders of an object tree as world-space triangles and solids for a navigation
 * mesh. Both public functions pick a list of colliders and pass it to Collect, which drops
 * unsuitable ones, copies meshes as triangles, turns boxes, capsules and spheres into Solids and
 * grows the common bounds. Solid::Span then tells where a vertical line enters and leaves a solid
 * and how level its top is there.
 */
#include "engine/nav/nav_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
bool Walkable(const Collider& c) {
  return c.enabled() && !c.isTrigger() && !c.attachedRigidbody();
}

// Geometry at fault would overflow the voxel grid: it is left out, logged.
bool LeftOut(const SceneObject& root, const Collider& c) {
  const std::string fault = c.GeometryFault();
  if (fault.empty()) return false;
  Log::Error("navigation mesh of " + root.Path() + " leaves out " + c.gameObject().Path() + ": " +
             fault);
  return true;
}

void Include(NavGeometry& g, const Bounds& b, bool& first) {
  if (first)
    g.bounds = b;
  else
    g.bounds.Encapsulate(b);
  first = false;
}

// Triangles face up whichever way they were wound, so a ground sheet walks either way.
void AddMesh(NavGeometry& g, const MeshCollider& mesh) {
  if (!mesh.valid()) return;
  const Mat4 m = mesh.transform().localToWorldMatrix();
  const int base = static_cast<int>(g.vertices.size() / 3);
  for (const Vec3& v : mesh.vertices()) {
    const Vec3 w = Vec3(m * Vec4(v + mesh.center(), 1.0f));
    g.vertices.insert(g.vertices.end(), {w.x, w.y, w.z});
  }
  auto at = [&](int i) {
    return Vec3(g.vertices[3 * (base + i)], g.vertices[3 * (base + i) + 1],
                g.vertices[3 * (base + i) + 2]);
  };
  const std::vector<int>& corners = mesh.triangles();
  for (size_t i = 0; i < corners.size(); i += 3) {
    int a = corners[i], b = corners[i + 1], c = corners[i + 2];
    // For a (0,0,0), b (1,0,0) and c (0,0,1) the cross product is (0,-1,0), so b and c trade
    // places. The positions are world ones, so a mirroring scale is put right as well.
    if (glm::cross(at(b) - at(a), at(c) - at(a)).y < 0) std::swap(b, c);
    g.triangles.insert(g.triangles.end(), {base + a, base + b, base + c});
  }
}

bool Finite(const Mat4& m) {
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      if (!std::isfinite(m[column][row])) return false;
  return true;
}

NavGeometry::Solid BoxSolid(const Collider& c, const Vec3& size) {
  NavGeometry::Solid s;
  // The translation applies in the object's local space, which puts the origin of the solid's
  // space at the box's middle; Span relies on that when it tests against -h and h.
  s.localToWorld = glm::translate(c.transform().localToWorldMatrix(), c.center());
  s.worldToLocal = glm::inverse(s.localToWorld);
  s.halfExtents = glm::abs(size) * 0.5f;
  s.bounds = Bounds{Vec3(0.0f), glm::abs(size)}.Transformed(s.localToWorld);
  return s;
}

NavGeometry::Solid BallSolid(const SphereCollider& c) {
  NavGeometry::Solid s;
  s.ball = true;
  const Vec3 scale = glm::abs(c.transform().lossyScale());
  s.centre = c.transform().TransformPoint(c.center());
  // Under uneven scale the ball stays round by taking the largest axis: radius 0.5 under scale (1,
  // 2, 1) becomes 1.
  s.radius = std::abs(c.radius()) * std::max({scale.x, scale.y, scale.z});
  s.bounds = {s.centre, Vec3(2.0f * s.radius)};
  return s;
}
}  // namespace

bool NavGeometry::Solid::Span(float x, float z, float& bottom, float& top, float& topUp) const {
  if (ball) {
    const float dx = x - centre.x, dz = z - centre.z;
    // The square of half the chord: radius 5 with dx 3 and dz 0 leaves 16, so the line runs 4
    // above and below the centre, and topUp is 4 / 5 = 0.8.
    const float inside = radius * radius - dx * dx - dz * dz;
    if (inside < 0 || radius <= 0) return false;
    const float half = std::sqrt(inside);
    bottom = centre.y - half;
    top = centre.y + half;
    topUp = half / radius;
    return true;
  }
  // The vertical line in the box's space, its parameter being the world height.
  const Vec3 origin = Vec3(worldToLocal * Vec4(x, 0.0f, z, 1.0f));
  // Left unnormalized: a step of 1 along it must stay one unit of world height, or enter and exit
  // would not be heights.
  const Vec3 dir = Vec3(worldToLocal * Vec4(0.0f, 1.0f, 0.0f, 0.0f));
  float enter = -INFINITY, exit = INFINITY;
  Vec3 exitNormal(0.0f, 1.0f, 0.0f);
  // Cuts the line with the three pairs of faces and keeps the overlap. An upright, unscaled box of
  // half height 1 centred at height 2 has origin.y -2 and dir.y 1, so its y pair gives 1 to 3.
  for (int axis = 0; axis < 3; ++axis) {
    const float h = halfExtents[axis];
    // The line runs parallel to these faces, so it lies between them throughout or not at all, and
    // dividing by dir would blow up.
    if (std::abs(dir[axis]) < 1e-7f) {
      if (std::abs(origin[axis]) > h) return false;
      continue;
    }
    float t1 = (-h - origin[axis]) / dir[axis], t2 = (h - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    // The face the line leaves first on its way up is the top one, so its outward normal gives the
    // slope.
    if (t2 < exit) {
      exit = t2;
      exitNormal = Vec3(0.0f);
      exitNormal[axis] = dir[axis] > 0 ? 1.0f : -1.0f;
    }
  }
  if (enter > exit) return false;
  bottom = enter;
  top = exit;
  // Normals go through the inverse transpose of the box's matrix.
  topUp = glm::normalize(Vec3(glm::transpose(worldToLocal) * Vec4(exitNormal, 0.0f))).y;
  return true;
}

namespace {
// Whether every object from the collider's up to `root`'s (which is left out) is
// active of its own.
bool ActiveBelow(const SceneObject& root, const Collider& c) {
  // For a collider on root itself the loop ends at once, so root's own flag never counts.
  for (const Transform* t = &c.transform(); t && &t->gameObject() != &root; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

NavGeometry Collect(const SceneObject& root, const std::vector<Collider*>& colliders) {
  NavGeometry g;
  bool first = true;
  for (Collider* c : colliders) {
    if (!Walkable(*c) || LeftOut(root, *c)) continue;
    if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
      if (!mesh->valid()) continue;
      AddMesh(g, *mesh);
      Include(g, mesh->bounds(), first);
      continue;
    }
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      g.solids.push_back(BoxSolid(*box, box->size()));
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      g.solids.push_back(BoxSolid(*capsule, capsule->localBounds().size));
    } else if (auto* ball = dynamic_cast<SphereCollider*>(c)) {
      g.solids.push_back(BallSolid(*ball));
    } else {
      continue;
    }
    // A box that its object's scale flattens to nothing has no inverse, and no top.
    if (!Finite(g.solids.back().worldToLocal)) {
      // Removed before Include, so that a dropped solid does not stretch the shared bounds.
      g.solids.pop_back();
      continue;
    }
    Include(g, g.solids.back().bounds, first);
  }
  return g;
}
}  // namespace

NavGeometry CollectWalkableGeometry(const SceneObject& root) {
  return Collect(root, root.GetComponentsInChildren<Collider>());
}

NavGeometry CollectAuthoredWalkableGeometry(const SceneObject& root) {
  std::vector<Collider*> colliders = root.GetComponentsInChildren<Collider>(true);
  // Goes by the objects' own flags below root, so that an inactive root or parent above it does
  // not rule its colliders out.
  std::erase_if(colliders, [&](Collider* c) { return !ActiveBelow(root, *c); });
  return Collect(root, colliders);
}

}  // namespace engine
