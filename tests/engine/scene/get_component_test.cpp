/*
 * Checks that a component lookup by type reflects the object's present components, even when the
 * same question was asked before a change. A table of cases drives one parameterised test: the
 * case's function asks, changes the object and returns the component it now expects, and the test
 * body asks for Part once more and compares. A separate test covers a lookup made from inside
 * OnDestroy, while the object is being taken down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/world.h"

namespace {
using engine::Component;
using engine::SceneObject;
using engine::World;

// Wheel derives from Part, so a lookup for Part may be answered by a Wheel. Seat is unrelated and
// must never answer for either.
class Part : public Component {};
class Wheel : public Part {};
class Seat : public Component {};

struct LookupCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores.
  const char* name;
  // Asks once (so the answer is kept), changes the object, and says what it expects now.
  std::function<Component*(World&, SceneObject&)> change;
};

class GetComponentTest : public ::testing::TestWithParam<LookupCase> {};

// A kept answer never outlives a change of the object's components.
TEST_P(GetComponentTest, AnswersTheComponentsAsTheyAreNow) {
  World world;
  SceneObject* object = world.CreateObject("Cart");
  // The cases make their own checks inside change, so this call must come before the final lookup.
  // The result is used for its address alone.
  Component* expected = GetParam().change(world, *object);
  EXPECT_EQ(object->GetComponent<Part>(), expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, GetComponentTest,
                         ::testing::Values(LookupCase{"AddedAfterAMiss",
                                                      [](World&, SceneObject& o) -> Component* {
                                                        // The miss has to be asked for before the add;
                                                        // otherwise no kept null could hide the new Wheel.
                                                        EXPECT_EQ(o.GetComponent<Part>(), nullptr);
                                                        return o.AddComponent<Wheel>();
                                                      }},
                                           LookupCase{"DestroyedNow",
                                                      [](World& w, SceneObject& o) -> Component* {
                                                        Wheel* wheel = o.AddComponent<Wheel>();
                                                        EXPECT_EQ(o.GetComponent<Part>(), wheel);
                                                        w.DestroyNow(wheel);
                                                        return nullptr;
                                                      }},
                                           LookupCase{"DestroyedLaterIsGoneAtOnce",
                                                      [](World& w, SceneObject& o) -> Component* {
                                                        Part* first = o.AddComponent<Part>();
                                                        Wheel* second = o.AddComponent<Wheel>();
                                                        // Both components match Part, and the one added
                                                        // first wins.
                                                        EXPECT_EQ(o.GetComponent<Part>(), first);
                                                        w.DestroyNow(first);
                                                        return second;
                                                      }},
                                           LookupCase{"OtherTypesAskedBetween",
                                                      [](World&, SceneObject& o) -> Component* {
                                                        Part* part = o.AddComponent<Part>();
                                                        Seat* seat = o.AddComponent<Seat>();
                                                        EXPECT_EQ(o.GetComponent<Part>(), part);
                                                        EXPECT_EQ(o.GetComponent<Seat>(), seat);
                                                        // A Part does not satisfy a lookup for the derived
                                                        // Wheel. This miss must not disturb the answers for
                                                        // Seat and Part asked around it.
                                                        EXPECT_EQ(o.GetComponent<Wheel>(), nullptr);
                                                        EXPECT_EQ(o.GetComponent<Seat>(), seat);
                                                        return part;
                                                      }}),
                         [](const auto& info) { return info.param.name; });

// Destroying an object: a later component's OnDestroy no longer finds an earlier one.
class Asker : public Component {
 public:
  Component** seen = nullptr;
  void OnDestroy() override { *seen = gameObject().GetComponent<Part>(); }
};

TEST(GetComponentTest, OnDestroyDoesNotFindAnEarlierComponentBeingDestroyed) {
  World world;
  SceneObject* object = world.CreateObject("Cart");
  // A non-null marker that is never dereferenced: if OnDestroy did not run, seen would keep it and
  // the last check would fail.
  Component* seen = reinterpret_cast<Component*>(1);
  object->AddComponent<Part>();
  object->AddComponent<Asker>()->seen = &seen;
  // Confirms the Part is found while the object lives, and leaves an answer that the destruction
  // has to drop.
  ASSERT_NE(object->GetComponent<Part>(), nullptr);
  world.DestroyNow(object);
  EXPECT_EQ(seen, nullptr);
}

}  // namespace
