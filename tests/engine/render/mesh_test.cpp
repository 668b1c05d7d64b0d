/*
 * Checks the built-in shapes and the OBJ parser for winding, normals, bounds, vertex colours and
 * error messages. FaceNormal derives a direction from the order of a triangle's indices, so a face
 * wound the wrong way shows up as a negative dot product. Stored normals are tested separately,
 * since they can be wrong while the winding is right.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace {
using engine::Mesh;
using engine::Vec3;

// Front faces run clockwise in the left-handed world: cross(b - a, c - a) points out.
Vec3 FaceNormal(const Mesh& m, size_t i) {
  // Here i is the place of the triangle's first corner in the index list, a multiple of 3. The
  // result is not normalised: its length is twice the triangle's area.
  const Vec3 a = m.positions[m.indices[i]];
  return glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
}

TEST(PrimitiveMeshTest, EveryFaceAndNormalPointsOutwards) {
  for (const char* name : {"Box", "Sphere", "Capsule", "Cylinder", "Cone"}) {
    auto mesh = engine::PrimitiveMesh(name);
    ASSERT_TRUE(mesh) << name;
    // These shapes are convex, so the line from the centre to the middle of a face leads outwards
    // and a positive dot product is enough.
    const Vec3 centre = mesh->bounds().center;
    int faces = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      const Vec3 n = FaceNormal(*mesh, i);
      if (glm::length(n) < 1e-7f) continue;  // the poles' slivers
      const Vec3 middle =
          (mesh->positions[mesh->indices[i]] + mesh->positions[mesh->indices[i + 1]] +
           mesh->positions[mesh->indices[i + 2]]) /
          3.0f;
      EXPECT_GT(glm::dot(n, middle - centre), 0) << name << " face " << i / 3;
      EXPECT_GT(glm::dot(mesh->normals[mesh->indices[i]], middle - centre), 0) << name;
      ++faces;
    }
    // Keeps the test from passing when nearly every face was skipped as a sliver; a box of two
    // triangles a side has 12.
    EXPECT_GT(faces, 10) << name;
  }
  // Flat shapes have no inside, and their centre lies in the plane of their faces, so they are
  // held against a fixed direction.
  const struct {
    const char* name;
    Vec3 facing;
    Vec3 size;
  } flats[] = {{"Plane", {0, 1, 0}, {10, 0, 10}}, {"Quad", {0, 0, -1}, {1, 1, 0}}};
  for (const auto& f : flats) {
    auto mesh = engine::PrimitiveMesh(f.name);
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
      EXPECT_GT(glm::dot(FaceNormal(*mesh, i), f.facing), 0) << f.name;
    EXPECT_EQ(mesh->bounds().size, f.size) << f.name;
  }
  EXPECT_EQ(engine::PrimitiveMesh("Capsule")->bounds().size, Vec3(1, 2, 1));
  EXPECT_FALSE(engine::PrimitiveMesh("Teapot"));
}

TEST(ObjMeshTest, MirrorsIntoTheWorldAndKeepsFacesToTheFront) {
  std::string error;
  // The square gives two triangles and the last line one, hence 9 indices. Negative indices count
  // back from the newest position: -4 -2 -1 are corners 1, 3 and 4.
  auto mesh = engine::ParseObjMesh(
      "# a square facing +z\n"
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
      "vt 0 0\nvt 1 1\n"
      "f 1/1 2/2 3/2 4/1\n"
      "f -4 -2 -1\n",
      error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->indices.size(), 9u);
  EXPECT_EQ(mesh->bounds().min(), Vec3(-1, 0, 0));
  // Negating x turns the winding round, so the parser must also reverse the corner order for z to
  // stay positive.
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) EXPECT_GT(FaceNormal(*mesh, i).z, 0);
  // The text has no vn lines, so this normal has to be computed from the faces.
  EXPECT_GT(mesh->normals[0].z, 0.99f);

  // Lines are counted from 1 and so are indices, which makes index 0 an error. A mesh without
  // faces has no line to blame.
  struct {
    const char* text;
    const char* message;
  } broken[] = {{"v 0 0 0\nv 1 0\n", "line 2: expected three numbers"},
                {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "line 4: index 9"},
                {"v 0 0 0\nf 1 1\n", "line 2: a face needs three corners"},
                {"v 0 0 0\nf 0 1 1\n", "line 2: index 0"},
                {"v 0 0 0\n", "no faces"},
                {"v 0 3e38 0\n", "line 1: y = 3e+38 is outside -100000 .. 100000 m"},
                {"v 0 0 0 1 0\n", "line 1: expected a colour of three numbers"},
                {"v 0 0 0 1 0.5 1.5\n", "line 1: colour components go from 0 to 1"},
                {"v 0 0 0 1 red 0\n", "line 1: expected numbers"}};
  for (const auto& b : broken) {
    // Cleared so that a message left by the previous case can't satisfy this one.
    error.clear();
    EXPECT_FALSE(engine::ParseObjMesh(b.text, error));
    EXPECT_EQ(error, b.message);
  }
}

TEST(ObjMeshTest, ColoursEachCornerByItsPosition) {
  struct {
    const char* text;
    std::vector<engine::Color> colors;  // by vertex, in the order the face names them
  } cases[] = {
      {"v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 0 1 0 0 0 1\nf 1 2 3\n",
       {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}},
      // A position without a colour (or with only a weight) is white beside coloured ones.
      {"v 0 0 0 0.5 0.5 0.5\nv 1 0 0\nv 0 1 0 1.0\nf 1 2 3\n",
       {{0.5, 0.5, 0.5, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", {}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto mesh = engine::ParseObjMesh(c.text, error);
    ASSERT_TRUE(mesh) << error;
    // When no position has a colour the list stays empty instead of being filled with white.
    EXPECT_EQ(mesh->colors, c.colors) << c.text;
  }
}

}  // namespace
