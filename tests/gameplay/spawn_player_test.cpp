#include <gtest/gtest.h>

#include "engine/anim/animal_controller.h"
#include "gameplay_scene.h"

namespace {
using engine::Vec3;

class SpawnPlayerTest : public test::GameplayScene {};

// Each further spawn swaps the whole character at the rider's pose: the new rider and
// horse are children 0 and 1 of the new instance, and the old pair is gone by the
// frame's end. A negative index picks the first character, as at start-up.
TEST_F(SpawnPlayerTest, ASecondSpawnReplacesRiderAndHorseWhereTheRiderStood) {
  for (int index : {0, -1}) {
    engine::AnimalController& rider = *game->ActivePlayer;
    const engine::Ref<engine::SceneObject> oldCharacter(&rider.transform().parent()->gameObject());
    rider.transform().parent()->SetPosition(Vec3(0, 0, 4));
    rider.transform().SetPosition(Vec3(3, 1, -2));

    game->SpawnPlayer(index);
    Frames(1);

    ASSERT_TRUE(game->ActivePlayer) << index;
    ASSERT_TRUE(game->ActiveHorse) << index;
    const engine::Transform* root = game->ActivePlayer->transform().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetChild(0), &game->ActivePlayer->transform());
    EXPECT_EQ(root->GetChild(1), &game->ActiveHorse->transform());
    EXPECT_NEAR(glm::distance(root->position(), Vec3(3, 1, -2)), 0, 1e-5);
    EXPECT_FALSE(oldCharacter) << index;
    EXPECT_EQ(world.FindObjectsOfType<engine::AnimalController>().size(), 2u);
    EXPECT_FALSE(game->IsPlayerDead);
  }
}

}  // namespace
