/*
 * Checks how a carried object follows its holder. The fixture sets a stick and a rider tagged
 * Player apart; each test picks the stick up with Carry, and the tests call LateUpdate by hand
 * because no world step runs here. Around those calls they move, deactivate or destroy the rider
 * and compare the stick's world position.
 */
#include "engine/anim/carried.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// A stick in the grass and a rider somewhere else, facing +x.
class CarriedTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* rider = world.CreateObject("Rider");
  SceneObject* stick = world.CreateObject("Stick");
  engine::Carried* carried = stick->AddComponent<engine::Carried>();

  CarriedTest() {
    rider->SetTag("Player");
    rider->transform().SetPosition(Vec3(10, 0, 5));
    rider->transform().SetEulerAngles(Vec3(0, 90, 0));
    stick->transform().SetPosition(Vec3(-3, 0, 2));
    carried->offset = Vec3(0, 1, 0.5f);
  }
};

TEST_F(CarriedTest, GoesAlongInTheHoldersHandAndStaysWhereSetDown) {
  carried->Carry(true);
  ASSERT_TRUE(carried->carried());
  // The rider's turn of 90 degrees takes the offset (0, 1, 0.5) to (0.5, 1, 0), which added to
  // (10, 0, 5) gives this point.
  ExpectNear(stick->transform().position(), Vec3(10.5f, 1, 5));  // at once, half a metre ahead
  rider->transform().SetPosition(Vec3(0, 0, 0));
  rider->transform().SetEulerAngles(Vec3(0, 0, 0));
  carried->LateUpdate();
  ExpectNear(stick->transform().position(), Vec3(0, 1, 0.5f));
  ExpectNear(stick->transform().forward(), Vec3(0, 0, 1));  // it turns with the holder

  carried->Carry(false);
  rider->transform().SetPosition(Vec3(20, 0, 20));
  carried->LateUpdate();
  EXPECT_FALSE(carried->carried());
  ExpectNear(stick->transform().position(), Vec3(0, 1, 0.5f));
}

TEST_F(CarriedTest, WithoutAnActiveHolderItStaysPut) {
  rider->SetActive(false);
  // An active object with another tag must not be taken as the holder instead.
  SceneObject* other = world.CreateObject("Horse");
  other->SetTag("Animal");
  carried->Carry(true);
  carried->LateUpdate();
  EXPECT_FALSE(carried->carried());
  ExpectNear(stick->transform().position(), Vec3(-3, 0, 2));
}

TEST_F(CarriedTest, LetsGoOnceTheHolderIsDestroyed) {
  carried->Carry(true);
  world.DestroyNow(rider);
  carried->LateUpdate();  // no fault: the holder is simply gone
  EXPECT_FALSE(carried->carried());
  // The stick keeps the place it was given at pickup.
  ExpectNear(stick->transform().position(), Vec3(10.5f, 1, 5));
}
}  // namespace
