#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {
using engine::Mat4;
using engine::Transform;
using engine::Vec3;

// The world matrix built afresh from the local values, as the kept one must equal.
Mat4 Rebuilt(const Transform& t) {
  const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) *
                     glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1.0f), t.localScale());
  return t.parent() ? Rebuilt(*t.parent()) * local : local;
}

void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << " " << a.y << " " << a.z;
}

void ExpectFresh(const Transform& t) {
  ExpectNear(t.position(), Vec3(Rebuilt(t)[3]));
  ExpectNear(t.TransformPoint(Vec3(1, 2, 3)), Vec3(Rebuilt(t) * engine::Vec4(1, 2, 3, 1)));
  ExpectNear(t.InverseTransformPoint(t.TransformPoint(Vec3(4, 5, 6))), Vec3(4, 5, 6));
}

// A kept world value is read, then something up the chain changes; every read after it
// must see the change, whichever ancestor it came from.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
  engine::World world;
  Transform& root = world.CreateObject("Root")->transform();
  Transform& middle = world.CreateObject("Middle", &root)->transform();
  Transform& leaf = world.CreateObject("Leaf", &middle)->transform();
  Transform& other = world.CreateObject("Other")->transform();
  leaf.SetLocalPosition(Vec3(0, 0, 2));
  ExpectFresh(leaf);

  root.SetLocalPosition(Vec3(10, 0, 0));
  ExpectFresh(leaf);
  middle.SetLocalEulerAngles(Vec3(0, 90, 0));
  ExpectFresh(leaf);
  EXPECT_NEAR(glm::dot(leaf.forward(), Vec3(1, 0, 0)), 1.0f, 1e-5f);
  root.SetLocalScale(Vec3(2.0f));
  ExpectFresh(leaf);
  ExpectNear(leaf.lossyScale(), Vec3(2.0f));

  other.SetPosition(Vec3(0, 5, 0));
  const Vec3 before = leaf.position();
  leaf.SetParent(&other);
  ExpectNear(leaf.position(), before);  // the world pose stays
  ExpectFresh(leaf);
  other.Translate(Vec3(0, 1, 0));
  ExpectNear(leaf.position(), before + Vec3(0, 1, 0));
  root.SetLocalPosition(Vec3(-50, 0, 0));  // the old chain no longer moves it
  ExpectNear(leaf.position(), before + Vec3(0, 1, 0));

  leaf.SetParent(nullptr, false);
  ExpectNear(leaf.position(), leaf.localPosition());
  leaf.SetPosition(Vec3(3, 3, 3));
  ExpectFresh(leaf);
}

}  // namespace
