/*
 * Checks two timed level scripts on a small scene by stepping game time to just short of the
 * moment each should act and then just past it. A mark carries the rider to its own place once
 * there is a rider, and a hider switches off the objects in its list. Both are observed only
 * through positions, states and active flags.
 */
#include <gtest/gtest.h>

#include "level_scene.h"
#include "levels/de_activate_objects.h"
#include "levels/player_spawn_position.h"

namespace {
using engine::Vec3;
using test::Near;

class SpawnPointsTest : public test::LevelScene {};

// The mark moves only the rider, straight through its transform, and stands it idle;
// with no rider it keeps checking every tenth of a second.
TEST_F(SpawnPointsTest, PlayerSpawnPositionWaitsForTheRiderAndMovesOnlyIt) {
  const engine::Ref<engine::AnimalController> rider = game->ActivePlayer;
  const Vec3 horse = HorseAt();
  // Taking the rider away before the mark wakes forces it to wait; the saved reference brings the
  // rider back later.
  game->ActivePlayer.Reset();
  engine::SceneObject* mark = Object("Mark", nullptr, false);
  mark->AddComponent<PlayerSpawnPosition>();
  mark->transform().SetPosition({1, 2, 3});
  mark->transform().SetEulerAngles({0, -45, 0});
  mark->SetActive(true);
  rider->ActivateState(10);
  Seconds(10.02f);
  game->ActivePlayer = rider;
  Seconds(0.11f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(1, 2, 3)));
  // The yaw set as -45 reads back within a full turn: -45 + 360 = 315.
  EXPECT_NEAR(rider->transform().eulerAngles().y, 315, 1e-3);
  EXPECT_TRUE(Near(HorseAt(), horse));
  EXPECT_EQ(rider->currentState(), 0);
}

TEST_F(SpawnPointsTest, PlayerSpawnPositionPlacesAFifthOfASecondIn) {
  engine::SceneObject* mark = Object("Mark");
  mark->AddComponent<PlayerSpawnPosition>();
  mark->transform().SetPosition({1, 2, 3});
  Frames(1);
  Seconds(0.15f);
  EXPECT_FALSE(Near(RiderAt(), Vec3(1, 2, 3)));
  Seconds(0.1f);
  EXPECT_TRUE(Near(RiderAt(), Vec3(1, 2, 3)));
}

TEST_F(SpawnPointsTest, DeActivateObjectsHidesItsListHalfASecondIn) {
  for (int count : {0, 2}) {
    engine::SceneObject* o = Object("Hider", nullptr, false);
    auto* hider = o->AddComponent<DeActivateObjects>();
    std::vector<engine::SceneObject*> listed;
    for (int i = 0; i < count; ++i)
      hider->AllDeActivateObjects.emplace_back(listed.emplace_back(Object("Listed")));
    engine::SceneObject* other = Object("Other");
    o->SetActive(true);
    Frames(1);
    // With the frame before it this is about 0.47 s, short of the half second; the next 0.1 s
    // passes it.
    Seconds(0.45f);
    for (engine::SceneObject* l : listed) EXPECT_TRUE(l->activeSelf());
    Seconds(0.1f);
    for (engine::SceneObject* l : listed) EXPECT_FALSE(l->activeSelf());
    EXPECT_TRUE(other->activeSelf()) << count;
  }
}

}  // namespace
