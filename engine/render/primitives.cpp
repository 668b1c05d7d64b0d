// The built-in shapes. Each generator lays out vertices with their outward normals;
// OrientTriangles then turns every triangle to face along its normals, so the winding
// rule is applied in one place.
#include <cmath>
#include <map>

#include "engine/render/mesh.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// kSegments counts the slices around the y axis. kRings counts the latitude steps from pole to
// pole and must be even, as RoundShape gives half of them to each hemisphere.
constexpr int kSegments = 32;
constexpr int kRings = 16;

// Returns the new vertex's index for use in triangles. The three arrays grow together, so one
// index fits them all; colors stays empty, which means white.
uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// The corners must follow the quad's outline, since it is split along a-c. Either direction will
// do, because OrientTriangles settles the winding later.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Front faces run clockwise in the left-handed world: cross(b - a, c - a) points out.
void OrientTriangles(Mesh& m) {
  // Only the sign of the dot product counts, so neither vector is normalised. For the 10 by 10
  // plane, a = (-5, 0, -5), b = (5, 0, -5) and c = (5, 0, 5) give a cross product of (0, -100, 0);
  // against the summed normal (0, 3, 0) that is -300, so b and c are swapped.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    const Vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(face, normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
  }
}

// Each face has four vertices of its own, 24 in all, so normals are not shared across edges and
// the faces shade flat.
void Box(Mesh& m) {
  const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : axes) {
    // The cross product with the up axis is zero for the top and bottom faces, so those take x as
    // their u axis instead.
    const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : glm::cross(Vec3(0, 1, 0), n);
    const Vec3 v = glm::cross(n, u);
    const Vec3 c = n * 0.5f;
    const uint32_t a = AddVertex(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
    const uint32_t b = AddVertex(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
    const uint32_t d = AddVertex(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
    const uint32_t e = AddVertex(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
    AddQuad(m, a, b, d, e);
  }
}

// A ring of vertices on the unit circle at height y, scaled by `radius`.
Vec3 Ring(float angle, float radius, float y) {
  return Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

// Rows of `kSegments + 1` vertices joined into quads; rows[i] is the first index of row i.
void JoinRows(Mesh& m, const std::vector<uint32_t>& rows) {
  // Each row holds one vertex more than it has segments: the last repeats the first one's position
  // with u = 1, so the texture does not run backwards across the closing segment.
  for (size_t r = 0; r + 1 < rows.size(); ++r)
    for (int s = 0; s < kSegments; ++s)
      AddQuad(m, rows[r] + s, rows[r] + s + 1, rows[r + 1] + s + 1, rows[r + 1] + s);
}

// A sphere of radius 0.5; a capsule is the same with its halves pushed `stretch` apart.
void RoundShape(Mesh& m, float stretch) {
  // Each half has 9 rows, so the equator appears twice. In a capsule the quads between the two
  // equator rows form the straight side; in a sphere those rows coincide and the quads have no
  // area.
  std::vector<uint32_t> rows;
  for (int half = 0; half < 2; ++half) {
    // Each half moves by the whole `stretch`, so 0.5 gives a height of 1 + 2 * 0.5 = 2.
    const float shift = half == 0 ? stretch : -stretch;
    for (int ring = 0; ring <= kRings / 2; ++ring) {
      // The upper half runs from the pole (pi/2) down to 0, the lower from 0 to -pi/2, so the rows
      // go from top to bottom without a break.
      const float lat = half == 0 ? kPi / 2 - ring * kPi / kRings : -ring * kPi / kRings;
      const float y = std::sin(lat) * 0.5f;
      const float r = std::cos(lat) * 0.5f;
      // Maps the full height to 0 to 1. In the capsule the top is 0.5 + 1 / 2 = 1 and the upper
      // equator 0.5 + 0.5 / 2 = 0.75.
      const float v = 0.5f + (y + shift) / (1.0f + 2 * stretch);
      rows.push_back(static_cast<uint32_t>(m.positions.size()));
      for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2 * kPi * s / kSegments;
        const Vec3 n = Ring(angle, std::cos(lat), std::sin(lat));
        AddVertex(m, Ring(angle, r, y) + Vec3(0, shift, 0), n, {float(s) / kSegments, v});
      }
    }
  }
  JoinRows(m, rows);
}

// A fan around a centre vertex. The rim gets its own vertices instead of reusing the side's, so
// the cap stays flat and its edge sharp. The same winding serves top and bottom, as
// OrientTriangles follows `normal`.
void Cap(Mesh& m, float y, float radius, Vec3 normal) {
  const uint32_t centre = AddVertex(m, Vec3(0, y, 0), normal, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int s = 0; s <= kSegments; ++s) {
    const float angle = 2 * kPi * s / kSegments;
    AddVertex(m, Ring(angle, radius, y), normal,
              {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
  }
  for (int s = 0; s < kSegments; ++s)
    m.indices.insert(m.indices.end(), {centre, first + s, first + s + 1});
}

void Cylinder(Mesh& m) {
  std::vector<uint32_t> rows;
  for (float y : {1.0f, -1.0f}) {
    rows.push_back(static_cast<uint32_t>(m.positions.size()));
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = 2 * kPi * s / kSegments;
      AddVertex(m, Ring(angle, 0.5f, y), Ring(angle, 1, 0), {float(s) / kSegments, (y + 1) / 2});
    }
  }
  JoinRows(m, rows);
  Cap(m, 1, 0.5f, {0, 1, 0});
  Cap(m, -1, 0.5f, {0, -1, 0});
}

void Cone(Mesh& m) {
  const float height = 1, radius = 0.5f;
  // The tip has no single normal, so each segment gets its own apex vertex, with the normal of the
  // segment's middle.
  for (int s = 0; s < kSegments; ++s) {
    const float a0 = 2 * kPi * s / kSegments, a1 = 2 * kPi * (s + 1) / kSegments;
    const float mid = (a0 + a1) / 2;
    // The side runs from the rim to the tip by (-radius, height) in the radial plane, and (height,
    // radius) is perpendicular to it: -0.5 * 1 + 1 * 0.5 = 0.
    auto slope = [&](float a) { return glm::normalize(Ring(a, height, radius)); };
    const uint32_t apex = AddVertex(m, {0, 0.5f, 0}, slope(mid), {float(s + 0.5f) / kSegments, 1});
    const uint32_t b0 = AddVertex(m, Ring(a0, radius, -0.5f), slope(a0), {float(s) / kSegments, 0});
    const uint32_t b1 =
        AddVertex(m, Ring(a1, radius, -0.5f), slope(a1), {float(s + 1) / kSegments, 0});
    m.indices.insert(m.indices.end(), {apex, b0, b1});
  }
  Cap(m, -0.5f, radius, {0, -1, 0});
}

// u and v must be unit length and perpendicular to each other and to the normal. Even the largest
// plane is a single quad.
void Plane(Mesh& m, float size, Vec3 normal, Vec3 u, Vec3 v) {
  const float h = size / 2;
  const uint32_t a = AddVertex(m, -u * h - v * h, normal, {0, 0});
  const uint32_t b = AddVertex(m, u * h - v * h, normal, {1, 0});
  const uint32_t c = AddVertex(m, u * h + v * h, normal, {1, 1});
  const uint32_t d = AddVertex(m, -u * h + v * h, normal, {0, 1});
  AddQuad(m, a, b, c, d);
}

std::shared_ptr<const Mesh> Build(const std::string& name) {
  auto m = std::make_shared<Mesh>();
  m->name = name;
  if (name == "Box")
    Box(*m);
  else if (name == "Sphere")
    RoundShape(*m, 0);
  else if (name == "Capsule")
    RoundShape(*m, 0.5f);
  else if (name == "Cylinder")
    Cylinder(*m);
  else if (name == "Cone")
    Cone(*m);
  else if (name == "Plane")
    Plane(*m, 10, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  else if (name == "Quad")
    Plane(*m, 1, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
  else
    return nullptr;
  // Needs every normal and index in place, so it follows the generators; Apply then takes the
  // bounds of the finished shape.
  OrientTriangles(*m);
  m->Apply();
  return m;
}
}  // namespace

bool IsPrimitiveName(const std::string& name) {
  // This list, the one in PrimitiveMesh and the branches in Build must name the same shapes. A
  // name missing from Build would be stored as a null mesh.
  for (const char* known : {"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad"})
    if (name == known) return true;
  return false;
}

std::shared_ptr<const Mesh> PrimitiveMesh(const std::string& name) {
  // The first call builds all the shapes; later calls only look them up, so every user of a name
  // shares one mesh.
  static const std::map<std::string, std::shared_ptr<const Mesh>> built = [] {
    std::map<std::string, std::shared_ptr<const Mesh>> all;
    for (const char* n : {"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad"})
      all[n] = Build(n);
    return all;
  }();
  auto it = built.find(name);
  return it == built.end() ? nullptr : it->second;
}

}  // namespace engine
