/*
 * Checks that collider geometry which is not finite, not in the world's bounds or not consistent
 * is caught on each way in. The bound functions are tried directly first, then content loading,
 * which must throw an error naming file, object and field. Geometry set from code is not refused:
 * the fixture steps a physics world, which must log the fault and keep the collider out of
 * raycasts until it is mended. The last test sets a field through the type registry, where a bad
 * value throws and leaves the old one in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/content_error.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/world_bound.h"
#include "engine/reflect/link_context.h"
#include "engine/reflect/live_links.h"
#include "engine/reflect/type_info.h"
#include "inline_template.h"
#include "log_messages.h"
#include "physics_fixture.h"

namespace {
using engine::Vec3;

// The limits themselves are allowed: a coordinate may be exactly 100000 m either way and a length
// exactly 200000 m, the full width of the world. The last case has a sound centre and size, but
// half of its 4 m width added to 99999 gives a corner at 100001.
TEST(WorldBoundTest, HoldsCoordinatesAndLengthsInsideTheWorld) {
  struct {
    std::string fault, expected;
  } cases[] = {
      {engine::CoordinateFault(Vec3(-1e5f, 0, 1e5f)), ""},
      {engine::CoordinateFault(Vec3(0, 100001, 0)), "y = 100001 is outside -100000 .. 100000 m"},
      {engine::CoordinateFault(Vec3(0, 0, NAN)), "z = nan is not a number"},
      {engine::SizeFault(Vec3(0, 2e5f, 1)), ""},
      {engine::SizeFault(Vec3(-0.5f, 1, 1)), "x = -0.5 is outside 0 .. 200000 m"},
      {engine::LengthFault(INFINITY), "inf is outside 0 .. 200000 m"},
      {engine::WorldBoxFault({Vec3(99999, 0, 0), Vec3(4, 1, 1)}),
       "a corner of its box in the world: x = 100001 is outside -100000 .. 100000 m"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fault, c.expected);
}

// One broken component as JSON text, with the field and the problem that the thrown error must
// carry; `field` is written as component type, dot, field name.
struct LoadCase {
  const char* name;
  const char* component;
  const char* field;
  const char* problem;
};

class BrokenGeometry : public ::testing::TestWithParam<LoadCase> {
 protected:
  engine::World world;
};

// What crashed the navigation build once the level was live is now refused as the
// content is read, naming the file, the object and the field.
TEST_P(BrokenGeometry, IsAContentErrorAtItsField) {
  const LoadCase& c = GetParam();
  try {
    // The component's text is spliced in whole as Rock's only component, so the error's object
    // path has to be /Level/Rock.
    test::InstantiateInline(R"({"name": "Level", "children": [{"name": "Rock", "components": [)" +
                            std::string(c.component) + "]}]}");
    // Reached only when nothing was thrown; without it, content that loads by mistake would pass
    // the test in silence.
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.file(), "templates/object.json");
    EXPECT_EQ(e.objectPath(), "/Level/Rock");
    EXPECT_EQ(e.field(), c.field);
    EXPECT_EQ(e.problem(), c.problem);
  }
}

// Vertices and indices are counted from zero in the messages, so "vertex 2" is the third one and
// "index 1 (-1)" is the second entry with its value. The vertex at 3e38 still fits a float, so it
// is the world's bound that refuses it and not the float range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGeometry,
    ::testing::Values(
        LoadCase{"VertexBeyondTheWorld",
                 R"({"type": "MeshCollider", "fields": {"triangles": [0, 1, 2],
                     "vertices": [[0, 0, 0], [0, 0, 1], [3e38, 0, 0]]}})",
                 "MeshCollider.vertices", "vertex 2: x = 3e+38 is outside -100000 .. 100000 m"},
        LoadCase{"BoxBeyondTheWorld",
                 R"({"type": "BoxCollider", "fields": {"size": [1e30, 1, 1]}})", "BoxCollider.size",
                 "x = 1e+30 is outside 0 .. 200000 m"},
        LoadCase{"NegativeSize", R"({"type": "BoxCollider", "fields": {"size": [1, -2, 1]}})",
                 "BoxCollider.size", "y = -2 is outside 0 .. 200000 m"},
        LoadCase{"CentreOutOfTheWorld",
                 R"({"type": "SphereCollider", "fields": {"center": [0, 0, -250000]}})",
                 "SphereCollider.center", "z = -250000 is outside -100000 .. 100000 m"},
        LoadCase{"NegativeRadius", R"({"type": "SphereCollider", "fields": {"radius": -0.5}})",
                 "SphereCollider.radius", "-0.5 is outside 0 .. 200000 m"},
        LoadCase{"CapsuleTallerThanTheWorld",
                 R"({"type": "CapsuleCollider", "fields": {"height": 3e5}})",
                 "CapsuleCollider.height", "300000 is outside 0 .. 200000 m"},
        LoadCase{"PartTriangle",
                 R"({"type": "MeshCollider", "fields": {"triangles": [0, 1, 2, 0]}})",
                 "MeshCollider.triangles", "the list holds 4 indices, not a multiple of three"},
        LoadCase{"NegativeIndex",
                 R"({"type": "MeshCollider", "fields": {"triangles": [0, -1, 2]}})",
                 "MeshCollider.triangles", "index 1 (-1) is negative"}),
    [](const auto& info) { return std::string(info.param.name); });

class ColliderAtFaultTest : public ::testing::Test, protected test::PhysicsFixture {
 protected:
  // Casts straight down from height 10 at z = 0, so a collider standing at `x` is hit only if the
  // physics world has taken it in.
  bool HitsBelow(float x) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(Vec3(x, 10, 0), Vec3(0, -1, 0), hit);
  }
};

// Geometry set in code is no content: the physics world logs the fault once (the same
// value set again included) and leaves the collider out until its geometry is mended.
TEST_F(ColliderAtFaultTest, IsLeftOutWithOneErrorUntilMended) {
  // Neither a trigger nor a rigid body: casts skip triggers by default, which would make HitsBelow
  // false whatever the geometry.
  auto* box = Box("Rock", Vec3(0), Vec3(1), false, false)->GetComponent<engine::BoxCollider>();
  engine::SceneObject* hill = world.CreateObject("Hill");
  hill->transform().SetPosition(Vec3(5, 0, 0));
  // The sphere's own fields stay sound here; the fault arises only once the scale is applied,
  // which is why the expected message names the component without a field.
  hill->transform().SetLocalScale(Vec3(1, NAN, 1));
  hill->AddComponent<engine::SphereCollider>();
  box->SetSize(Vec3(1, INFINITY, 1));
  // Capturing starts after both bad values are set, so the errors expected below have to come out
  // while the world is stepped.
  testing::internal::CaptureStderr();
  Steps(2);
  box->SetSize(Vec3(1, INFINITY, 1));  // the same fault again rebuilds nothing
  Steps(3);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(HitsBelow(0));
  EXPECT_FALSE(HitsBelow(5));
  // The whole list is compared, so a fault logged again in any of the five steps would fail the
  // test, as would the two errors in the other order.
  EXPECT_EQ(
      test::LogMessages(log),
      (std::vector<std::string>{
          "error: /Rock: left out of the physics world: BoxCollider.size: y = inf is outside 0 .. "
          "200000 m",
          "error: /Hill: left out of the physics world: SphereCollider: a corner of its box in the "
          "world: x = nan is not a number"}));

  // The two are mended by different routes, the box by its own size and the hill by its object's
  // scale, and one step later both must be hit again.
  box->SetSize(Vec3(1));
  hill->transform().SetLocalScale(Vec3(1));
  Steps(1);
  EXPECT_TRUE(HitsBelow(0));
  EXPECT_TRUE(HitsBelow(5));
}

TEST_F(ColliderAtFaultTest, AMeshWithAnIndexPastItsVerticesIsNamed) {
  engine::SceneObject* ground = world.CreateObject("Ground");
  // Three vertices allow indices 0 to 2; the 7 stands at position 2 of the list, which the message
  // gives as "index 2 (7)".
  ground->AddComponent<engine::MeshCollider>()->SetMesh(
      {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}, {0, 1, 7});
  testing::internal::CaptureStderr();
  Steps(1);
  EXPECT_EQ(test::LogMessages(testing::internal::GetCapturedStderr()),
            (std::vector<std::string>{"error: /Ground: left out of the physics world: "
                                      "MeshCollider.triangles: index 2 (7) names no vertex of 3"}));
}

// A scenario's `set` goes through the same check, and a refused value never lands.
TEST_F(ColliderAtFaultTest, ARefusedValueIsNotSet) {
  auto* box = Box("Rock", Vec3(0), Vec3(1), false, false)->GetComponent<engine::BoxCollider>();
  engine::SceneLinks links;
  const engine::FieldInfo* size = engine::Registry::Get().Find("BoxCollider")->FindField("size");
  // Only y is bad, yet x and z must not change either: the size stays (1, 1, 1) and does not
  // become a half-applied (2, 1, 2).
  EXPECT_THROW(size->set(box, engine::Json::array({2, -1, 2}), links), engine::FieldError);
  EXPECT_EQ(box->size(), Vec3(1));
  // A sound value through the same setter must land, which shows that the refusal above was due to
  // the value.
  size->set(box, engine::Json::array({2, 3, 2}), links);
  EXPECT_EQ(box->size(), Vec3(2, 3, 2));
}

}  // namespace
